#include "core/platform/HeroNative.h"

#include <jni.h>

#include "core/PlatformManager.h"
#include "engine/services/MainThread.h"

void qihoo_login(const std::string& token) {
    PlatformManager::getInstance()->loginToServer(token);
}

// The SDK deals with an expired token and with age limits in its own dialogs.
void qihoo_tokenInvalid(bool /*invalid*/) {}
void qihoo_notAdult(int /*state*/) {}

// Java calls these on threads of its own, so each hands its work to the next frame.
extern "C" {

JNIEXPORT void JNICALL Java_com_velmagrin_hero_HeroNative_login(JNIEnv* env, jclass, jstring javaToken) {
    const char* characters = javaToken ? env->GetStringUTFChars(javaToken, nullptr) : nullptr;
    if (!characters) return;
    engine::main_thread::post([token = std::string(characters)] { qihoo_login(token); });
    env->ReleaseStringUTFChars(javaToken, characters);
}

JNIEXPORT void JNICALL Java_com_velmagrin_hero_HeroNative_tokenInvalid(JNIEnv*, jclass, jboolean invalid) {
    engine::main_thread::post([invalid] { qihoo_tokenInvalid(invalid != JNI_FALSE); });
}

JNIEXPORT void JNICALL Java_com_velmagrin_hero_HeroNative_notAdult(JNIEnv*, jclass, jint state) {
    engine::main_thread::post([state] { qihoo_notAdult(state); });
}

}  // extern "C"
