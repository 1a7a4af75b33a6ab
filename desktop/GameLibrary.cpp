#include "desktop/GameLibrary.h"

#include <dlfcn.h>
#include <jni.h>

#include <stdexcept>

namespace desktop {

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// Functions are bound as they are first called, which spares binding thousands at start; the library is linked with
// nothing left undefined, so none can be missing later.
GameLibrary::GameLibrary() : handle_(dlopen((programFolder() / "libhero.so").c_str(), RTLD_LAZY)) {
    if (!handle_) throw std::runtime_error(std::string("cannot load the game: ") + dlerror());
}

template <class Function>
Function* GameLibrary::find(const char* name) const {
    void* address = dlsym(handle_, name);
    if (!address) throw std::runtime_error(std::string("the game library does not export ") + name);
    return reinterpret_cast<Function*>(address);
}

void GameLibrary::initApplication() const {
    find<void(JNIEnv*, jobject)>("hero_application_init")(nullptr, nullptr);
}

void GameLibrary::useOwnAccounts() const {
    find<void()>("hero_use_own_accounts")();
}

void GameLibrary::login(std::string token) const {
    // Just enough of an environment to read a string, which here is a pointer to its characters.
    JNINativeInterface_ functions{};
    functions.GetStringUTFChars = [](JNIEnv*, jstring text, jboolean*) { return reinterpret_cast<const char*>(text); };
    functions.ReleaseStringUTFChars = [](JNIEnv*, jstring, const char*) {};
    JNIEnv env{&functions};

    const auto entry = find<void(JNIEnv*, jclass, jstring)>("Java_com_velmagrin_hero_HeroNative_login");
    entry(&env, nullptr, reinterpret_cast<jstring>(token.data()));
}

}  // namespace desktop
