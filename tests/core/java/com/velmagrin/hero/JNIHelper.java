package com.velmagrin.hero;

/** Stands in for the application's services, and writes down which were called. */
public final class JNIHelper {
    private static final StringBuffer calls = new StringBuffer();

    public static String getCalls() {
        return calls.toString().trim();
    }

    public static String getUUID() {
        calls.append(" getUUID");
        return "abc";
    }

    public static void showWebPage() {
        calls.append(" showWebPage");
    }

    public static void setTestinUser(String uid) {
        calls.append(" setTestinUser:" + uid);
    }
}
