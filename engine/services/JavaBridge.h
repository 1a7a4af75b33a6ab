#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Static methods of the application's Java side. On a phone they are reached through JNI; elsewhere the host
/// registers functions in their place. Arguments are texts, and the result is a text or nothing.
namespace engine::java {

struct Method {
    /// With slashes: "com/example/Helper".
    std::string className;
    std::string name;
    /// In JNI notation: "()V", "(Ljava/lang/String;)V", "()Ljava/lang/String;".
    std::string signature;
};

using Arguments = std::vector<std::string>;

/// Nothing when the method is missing or throws; empty text when it returns void or null.
std::optional<std::string> callStatic(const Method& method, const Arguments& arguments = {});

/// A registered function is preferred to the virtual machine's method.
using Function = std::function<std::string(const Arguments&)>;
void registerStatic(const Method& method, Function function);
void unregisterAll();

/// The `JavaVM*` that calls go through; null where there is no Java. Untyped to keep jni.h out of this header.
void setVirtualMachine(void* javaMachine);
void* virtualMachine();

}  // namespace engine::java
