// What the app asks of its host. A host that lacks a method changes nothing: the call is skipped.
#pragma once

#include "engine/HostBridge.h"

namespace app::host {

using Id = engine::HostMethodId;

inline constexpr std::string_view activityClass = "com/tealsprout/Scribblemoor/Scribblemoor";

inline constexpr Id returnActivityObj{activityClass, "Native_returnActivityObj", "()Ljava/lang/Object;",
                                      Id::staticMethod};
inline constexpr Id getPath{activityClass, "getPath", "()Ljava/lang/String;", Id::staticMethod};
inline constexpr Id adstatus{activityClass, "Native_adstatus", "(I)V", Id::instanceMethod};
inline constexpr Id moreApps{activityClass, "Native_moreApps", "()V", Id::instanceMethod};
inline constexpr Id sendReview{activityClass, "Native_sendReview", "()V", Id::instanceMethod};
inline constexpr Id showZoopalette{activityClass, "Native_showZoopalette", "()V", Id::instanceMethod};
/// Tells the host the full path of a picture that has been exported.
inline constexpr Id getFilePath{activityClass, "Native_getFilePath", "(Ljava/lang/String;)V", Id::instanceMethod};

/// Calls an instance method on the activity object, which is asked for afresh each time.
void callActivity(const Id& method, const engine::HostValue& argument = {});

/// Where exported pictures go, with no slash at the end.
std::optional<std::string> storageRoot();

} // namespace app::host
