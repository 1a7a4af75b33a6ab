# Everything comes from the system; packages.txt names the Debian packages.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 freetype2 libpng)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 glesv2)
pkg_check_modules(Formats REQUIRED IMPORTED_TARGET pugixml libzip zlib)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# LuaJIT by name: plain Lua would link just as well, and then skip C++ destructors on a script error.
pkg_check_modules(LuaJIT REQUIRED IMPORTED_TARGET luajit)
find_library(TOLUA_LIBRARY tolua++5.1 REQUIRED)

find_path(JNI_INCLUDE_DIR jni.h REQUIRED HINTS /usr/lib/jvm/default-java ENV JAVA_HOME PATH_SUFFIXES include)
cmake_path(GET JNI_INCLUDE_DIR PARENT_PATH HERO_JDK)
add_library(jni INTERFACE)
target_include_directories(jni SYSTEM INTERFACE "${JNI_INCLUDE_DIR}" "${JNI_INCLUDE_DIR}/linux")

# The system's Python, which is the one that has the packaged Pillow and PyYAML.
find_program(HERO_PYTHON python3 HINTS /usr/bin REQUIRED)
