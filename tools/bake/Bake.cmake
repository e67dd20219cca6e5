pkg_check_modules(bake_libraries REQUIRED IMPORTED_TARGET librsvg-2.0 cairo harfbuzz fluidsynth spandsp lame)
find_program(WOFF2_DECOMPRESS woff2_decompress REQUIRED)

set(content ${PROJECT_SOURCE_DIR}/content)
set(font ${PROJECT_BINARY_DIR}/font/lettering.ttf)
set(packed_font ${content}/node_modules/@fontsource/lexend-exa/files/lexend-exa-latin-700-normal.woff2)
add_custom_command(OUTPUT ${font}
    COMMAND ${CMAKE_COMMAND} -E copy ${packed_font} ${PROJECT_BINARY_DIR}/font/lettering.woff2
    COMMAND ${WOFF2_DECOMPRESS} ${PROJECT_BINARY_DIR}/font/lettering.woff2
    DEPENDS ${packed_font}
    COMMENT "Unpacking the font")
add_custom_target(font DEPENDS ${font})

add_module(bake EXCEPT main.cpp USES activities nlohmann_json::nlohmann_json Threads::Threads)
target_link_libraries(bake PRIVATE PkgConfig::bake_libraries pugixml::pugixml)
add_executable(scribblemoor-bake bake/main.cpp)
target_link_libraries(scribblemoor-bake PRIVATE bake CLI11::CLI11)
target_compile_definitions(scribblemoor-bake PRIVATE
    SOURCE_DIR="${PROJECT_SOURCE_DIR}" BINARY_DIR="${PROJECT_BINARY_DIR}")
add_dependencies(scribblemoor-bake font)

if(SCRIBBLEMOOR_BAKED_ASSETS)
    file(CREATE_LINK ${SCRIBBLEMOOR_BAKED_ASSETS} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
    add_custom_target(assets)
else()
    file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${content}/*.svg ${content}/*.json ${content}/*.txt
        ${content}/*.plist ${content}/*.tune)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/assets.stamp
        COMMAND scribblemoor-bake
        COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/assets.stamp
        DEPENDS scribblemoor-bake ${font} ${content_files}
        COMMENT "Baking the assets"
        USES_TERMINAL)
    add_custom_target(assets ALL DEPENDS ${PROJECT_BINARY_DIR}/assets.stamp)
endif()
