#include "desktop/JavaSide.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>

#include "engine/base/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/Files.h"
#include "engine/services/JavaBridge.h"
#include "engine/widgets/MessageBox.h"

namespace desktop {

namespace {

using namespace engine;

constexpr const char* kHelperClass = "com/velmagrin/hero/JNIHelper";
constexpr const char* kAccountSdkClass = "com/qihoo/JNIHelper360";

void registerProcedure(const java::Method& method, std::function<void()> procedure) {
    java::registerStatic(method, [procedure = std::move(procedure)](const java::Arguments&) {
        procedure();
        return std::string();
    });
}

}  // namespace

std::string installationId() {
    const std::string path = files::writablePath() + "installation-id";
    if (const auto stored = files::read(path); stored && !stored->empty()) return *stored;

    std::array<unsigned char, 16> bytes{};
    if (sodium_init() < 0) return {};
    randombytes_buf(bytes.data(), bytes.size());
    std::string id = fmt::format("{:02x}", fmt::join(bytes, ""));
    if (!files::write(path, id, files::Access::kOwnerOnly)) log::warning("host", "cannot write {}", path);
    return id;
}

void standInForJava(const std::function<void()>& signIn) {
    java::registerStatic({kHelperClass, "getUUID", "()Ljava/lang/String;"},
                         [](const java::Arguments&) { return installationId(); });
    registerProcedure({kHelperClass, "showWebPage", "()V"},
                      [] { MessageBox::show("On a phone, the bulletin opens here as a web page.", "Bulletin"); });
    registerProcedure({kHelperClass, "setTestinUser", "(Ljava/lang/String;)V"},
                      [] { log::info("crash-report", "user set"); });
    registerProcedure({kAccountSdkClass, "doSdkLogin", "()V"}, signIn);
    registerProcedure({kAccountSdkClass, "doSdkSwitchAccount", "()V"}, signIn);

    analytics::setSink([](const analytics::Record& record) { log::info("analytics", "{}", record.kind); });
}

}  // namespace desktop
