package com.qihoo;

import com.velmagrin.hero.HeroNative;

/** Stands in for the account SDK, which answers on a thread of its own. */
public final class JNIHelper360 {
    public static void doSdkLogin() throws InterruptedException {
        signIn("first-token");
    }

    public static void doSdkSwitchAccount() throws InterruptedException {
        signIn("second-token");
    }

    private static void signIn(String token) throws InterruptedException {
        Thread sdk = new Thread(() -> {
            // The sign-in is reached only if these two are exported as well.
            HeroNative.tokenInvalid(true);
            HeroNative.notAdult(1);
            HeroNative.login(token);
        });
        sdk.start();
        sdk.join();
    }
}
