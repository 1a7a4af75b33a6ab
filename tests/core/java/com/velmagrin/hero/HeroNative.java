package com.velmagrin.hero;

/** The game library's native methods. */
public final class HeroNative {
    public static void load(String library) {
        System.load(library);
    }

    public static native void login(String token);

    public static native void tokenInvalid(boolean invalid);

    public static native void notAdult(int state);
}
