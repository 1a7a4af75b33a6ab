// What the host calls after loading the library.

#include <jni.h>

#include "app/AppDelegate.h"
#include "core/PlatformManager.h"
#include "engine/base/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/JavaBridge.h"

extern "C" {

/// Creates the application. The environment is null where there is no Java.
JNIEXPORT void hero_application_init(JNIEnv* env, jobject /*activity*/) {
    engine::log::info("main", "{}", __func__);
    if (JavaVM* machine = nullptr; env && env->GetJavaVM(&machine) == JNI_OK) engine::java::setVirtualMachine(machine);
    engine::analytics::attachVirtualMachine(engine::java::virtualMachine());
    static AppDelegate application;
}

/// Signs players in with the game's own user names and passwords instead of the platform's accounts.
JNIEXPORT void hero_use_own_accounts() {
    PlatformManager::selectPlatform(PlatformManager::kOwnAccounts);
}

}  // extern "C"
