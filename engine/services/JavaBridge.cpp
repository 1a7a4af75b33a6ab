/*
 * Calls static Java methods by class, name and signature, with texts in and a text out. A table of
 * registered functions is asked first, so a call can be answered without any virtual machine;
 * otherwise it goes through JNI on the current thread. The table and the machine pointer are
 * shared and have no lock, so set them up before other threads make calls.
 */
#include "engine/services/JavaBridge.h"

#include <jni.h>

#include <map>

namespace engine::java {

namespace {

JavaVM* machine = nullptr;

std::map<std::string, Function>& registered() {
    static std::map<std::string, Function> functions;
    return functions;
}

// The signature is part of the key, so overloads stay apart: "com/example/Helper.open()V".
std::string fullName(const Method& method) {
    return method.className + '.' + method.name + method.signature;
}

JNIEnv* currentEnvironment() {
    void* environment = nullptr;
    // A JNI environment belongs to one thread, so it is asked for on each call; a thread that Java
    // does not know is attached first.
    if (machine && machine->GetEnv(&environment, JNI_VERSION_1_6) == JNI_EDETACHED) {
        machine->AttachCurrentThread(&environment, nullptr);
    }
    return static_cast<JNIEnv*>(environment);
}

/// A pending exception would make the next JNI call abort the process.
bool clearException(JNIEnv& env) {
    if (!env.ExceptionCheck()) return false;
    env.ExceptionClear();
    return true;
}

std::string toText(JNIEnv& env, jstring string) {
    const char* characters = string ? env.GetStringUTFChars(string, nullptr) : nullptr;
    if (!characters) return {};
    std::string text = characters;
    env.ReleaseStringUTFChars(string, characters);
    return text;
}

// Each argument is passed as a Java string, and a result that is not void is read as one, so the
// signature must name only strings.
std::optional<std::string> invoke(JNIEnv& env, const Method& method, const Arguments& arguments) {
    jclass owner = env.FindClass(method.className.c_str());
    // A failed look-up leaves an exception pending, which has to be cleared before the next JNI
    // call.
    if (clearException(env) || !owner) return std::nullopt;
    jmethodID id = env.GetStaticMethodID(owner, method.name.c_str(), method.signature.c_str());
    if (clearException(env) || !id) return std::nullopt;

    std::vector<jvalue> values;
    for (const std::string& argument : arguments) values.push_back({.l = env.NewStringUTF(argument.c_str())});

    jobject result = nullptr;
    if (method.signature.ends_with(")V")) {
        env.CallStaticVoidMethodA(owner, id, values.data());
    } else {
        result = env.CallStaticObjectMethodA(owner, id, values.data());
    }
    if (clearException(env)) return std::nullopt;
    return toText(env, static_cast<jstring>(result));
}

}  // namespace

std::optional<std::string> callStatic(const Method& method, const Arguments& arguments) {
    if (const auto found = registered().find(fullName(method)); found != registered().end()) {
        return found->second(arguments);
    }

    // The frame deletes every local reference of the call: the class, the arguments and the result.
    JNIEnv* env = currentEnvironment();
    // Room for each argument plus the class and the result: three arguments ask for five
    // references.
    if (!env || env->PushLocalFrame(static_cast<jint>(arguments.size()) + 2) != JNI_OK) return std::nullopt;
    auto result = invoke(*env, method, arguments);
    // Nothing needs to outlive the frame, because the result has already been copied into a C++
    // string.
    env->PopLocalFrame(nullptr);
    return result;
}

void registerStatic(const Method& method, Function function) {
    registered()[fullName(method)] = std::move(function);
}

void unregisterAll() {
    registered().clear();
}

void setVirtualMachine(void* javaMachine) {
    machine = static_cast<JavaVM*>(javaMachine);
}

void* virtualMachine() {
    return machine;
}

}  // namespace engine::java
