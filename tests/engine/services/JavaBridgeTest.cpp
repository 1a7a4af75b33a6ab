/*
 * Checks static Java calls by two routes: through a function registered in place of the Java
 * method, and through a virtual machine loaded at run time. The second route runs in a child
 * process, and the exit code alone tells the parent whether each call gave what was expected.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include "engine/services/JavaBridge.h"

namespace {

using namespace engine;

const java::Method kGetProperty{"java/lang/System", "getProperty", "(Ljava/lang/String;)Ljava/lang/String;"};

TEST(JavaBridge, ARegisteredFunctionAnswersOnlyItsOwnSignature) {
    java::registerStatic(kGetProperty, [](const java::Arguments& arguments) { return arguments.at(0) + "!"; });
    EXPECT_EQ(java::callStatic(kGetProperty, {"hello"}), "hello!");
    // The class and name match the registered method, so only the differing signature can turn
    // this call down.
    EXPECT_EQ(java::callStatic({kGetProperty.className, kGetProperty.name, "()V"}), std::nullopt);
    java::unregisterAll();
}

bool worksWithARealMachine() {
    void* library = dlopen(HERO_JVM_LIBRARY, RTLD_NOW);
    const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));
    // The options point into these strings, which must therefore live until the create call
    // returns. The second option makes the machine check JNI calls as they are made.
    std::string texts[] = {"-Dgreeting=hello", "-Xcheck:jni"};
    JavaVMOption options[] = {{texts[0].data()}, {texts[1].data()}};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, 2, options};
    JavaVM* machine = nullptr;
    void* environment = nullptr;
    if (!create || create(&machine, &environment, &arguments) != JNI_OK) return false;
    java::setVirtualMachine(machine);

    const bool failuresGiveNothing = !java::callStatic({"no/such/Class", "gc", "()V"}) &&
                                     !java::callStatic({"java/lang/System", "absent", "()V"}) &&
                                     !java::callStatic(kGetProperty, {""});  // This one throws.
    // These calls come after the one that throws, so they also show that no exception was left
    // pending. A null property and a void method both give an empty string, which stays distinct
    // from the nullopt of a failure.
    return failuresGiveNothing && java::callStatic(kGetProperty, {"greeting"}) == "hello" &&
           java::callStatic(kGetProperty, {"unset"}) == "" && java::callStatic({"java/lang/System", "gc", "()V"}) == "";
}

// In a process of its own, since a virtual machine can never be unloaded.
TEST(JavaBridgeDeathTest, CallsARealMachineAndSurvivesItsExceptions) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(_exit(worksWithARealMachine() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
