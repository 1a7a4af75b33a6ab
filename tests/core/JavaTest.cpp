/*
 * Runs the client's sign-in together with a real Java virtual machine and checks which Java
 * methods were called, and in what order. The machine is started in a child process, which plays
 * both servers, then reports its failures on standard error and through its exit code. A second
 * test needs no machine: it puts a C++ function in the place of the Java method.
 */
#include <dlfcn.h>
#include <jni.h>

#include <cstdio>
#include <cstdlib>

#include "core/platform/JniHelper.h"
#include "engine/services/JavaBridge.h"
#include "tests/core/NetworkTest.h"

namespace java = engine::java;

namespace {

class JavaTest : public NetworkTest {
protected:
    // Opens the library at run time and looks up the creating function by name. Gives null when
    // the library cannot be opened or the machine refuses to start.
    static JavaVM* startMachine() {
        void* library = dlopen(HERO_JVM_LIBRARY, RTLD_NOW);
        if (!library) return nullptr;
        std::string options[] = {"-Djava.class.path=" + (test::binaryDir() / "java").string(), "-Xcheck:jni", "-Xint",
                                 "-Xmx32m", "-XX:-UsePerfData"};
        std::vector<JavaVMOption> list;
        // The list holds pointers into the strings of options, so those must stay in place until
        // the machine has been created.
        for (std::string& option : options) list.push_back({option.data(), nullptr});
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(list.size()), list.data(), JNI_FALSE};

        JavaVM* machine = nullptr;
        void* environment = nullptr;
        const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));
        return create(&machine, &environment, &arguments) == JNI_OK ? machine : nullptr;
    }

    void signInThroughJava() {
        JavaVM* machine = startMachine();
        ASSERT_TRUE(machine);
        java::setVirtualMachine(machine);
        ASSERT_TRUE(java::callStatic({"com/velmagrin/hero/HeroNative", "load", "(Ljava/lang/String;)V"},
                                     {test::binaryDir() / "libhero.so"}));
        // With no device identifier set, the client has to ask Java for one. That is why getUUID
        // stands in the expected calls, and why loadall carries a digest where other tests see
        // "dev".
        Player::getInstance()->setDeviceId("");

        PlatformManager::getInstance()->login();
        EXPECT_EQ(serve(login_, "login;0;42;code"), "login;first-token");
        sendCommand(commands::kLoadAll);
        EXPECT_EQ(serve(game_, "loadall;5"), "loadall;42;900150983cd24fb0d6963f7d28e17f72");  // The digest of "abc".
        PlatformManager::getInstance()->switchAccount({});
        EXPECT_EQ(serve(login_, "login;0;43;code"), "login;second-token");
        showWebPage();

        EXPECT_EQ(java::callStatic({"com/velmagrin/hero/JNIHelper", "getCalls", "()Ljava/lang/String;"}),
                  "setTestinUser:42 getUUID setTestinUser:43 showWebPage");
    }

    /// Hands the failures to the parent process, which shows standard error.
    [[noreturn]] void exitWithResult() {
        // Works inside the child process. _Exit runs no destructors, so the temporary folder is
        // removed by hand before it.
        const testing::TestResult* result = testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int i = 0; i < result->total_part_count(); ++i) std::fputs(result->GetTestPartResult(i).message(), stderr);
        std::filesystem::remove_all(folder_.path());
        std::_Exit(result->Failed() ? 1 : 0);
    }
};

// A virtual machine cannot be unloaded, and the leak checker cannot see through it, so it gets a process of its own.
TEST_F(JavaTest, JavaSignsInThroughTheExportsAndIsCalledBack) {
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP() << "ThreadSanitizer cannot share a process with a virtual machine";
#endif
    // In this style the child starts the test program afresh and runs just this test, instead of
    // going on from a fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A failed ASSERT leaves signInThroughJava alone, so exitWithResult still runs and turns the
    // failure into exit code 1.
    EXPECT_EXIT((signInThroughJava(), exitWithResult()), testing::ExitedWithCode(0), "");
}

// First no getUUID is registered, then one that answers with an empty text. Both must give an
// empty text, not the digest of an empty one.
TEST_F(JavaTest, AMissingOrEmptyDeviceIdentifierHasNoDigest) {
    EXPECT_EQ(getAndroidUUID(), "");
    java::registerStatic({"com/velmagrin/hero/JNIHelper", "getUUID", "()Ljava/lang/String;"},
                         [](const java::Arguments&) { return ""; });
    EXPECT_EQ(getAndroidUUID(), "");
    java::unregisterAll();
}

}  // namespace
