# add_module(<folder> [USES <target>...] [EXCEPT <file>...])
#
# Makes a library of a folder. Its headers are reached as "<folder>/Name.h" through a directory that holds a link to
# that folder alone, so a module can include only the modules that it USES.
function(add_module name)
    cmake_parse_arguments(arg "" "" "USES;EXCEPT" ${ARGN})
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    foreach(file IN LISTS arg_EXCEPT)
        list(REMOVE_ITEM sources ${folder}/${file})
    endforeach()

    set(headers ${PROJECT_BINARY_DIR}/include/scribblemoor/${name})
    file(MAKE_DIRECTORY ${headers})
    file(CREATE_LINK ${folder} ${headers}/${name} SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${headers})
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()
