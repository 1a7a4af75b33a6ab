/*
 * Wraps static methods of one Java helper class as plain functions.
 */
#include "core/platform/JniHelper.h"

#include "core/util/Md5.h"
#include "engine/services/JavaBridge.h"

namespace java = engine::java;

namespace {

constexpr char kHelperClass[] = "com/velmagrin/hero/JNIHelper";

}  // namespace

std::string getAndroidUUID() {
    const std::string uuid = java::callStatic({kHelperClass, "getUUID", "()Ljava/lang/String;"}).value_or("");
    // An empty identifier is passed through, because its digest would be 32 ordinary digits that
    // look like a real device's.
    return uuid.empty() ? uuid : MDString(uuid);
}

void showWebPage() {
    java::callStatic({kHelperClass, "showWebPage", "()V"});
}

void setTestinUser(const std::string& uid) {
    java::callStatic({kHelperClass, "setTestinUser", "(Ljava/lang/String;)V"}, {uid});
}
