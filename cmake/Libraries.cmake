find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

foreach(module sdl2 SDL2_mixer glesv2 freetype2 fontconfig libpng libjpeg sqlite3 pugixml libzip libcjson libcurl zlib libdeflate)
  pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET ${module})
endforeach()

# java, javac and jni.h must come from one JDK, whichever others are installed.
file(GLOB debian_jdk /usr/lib/jvm/java-17-openjdk-*)
list(POP_FRONT debian_jdk default_jdk)
set(PIKE_JDK "${default_jdk}" CACHE PATH "The JDK that builds and runs the host")
add_library(jni_headers INTERFACE)
target_include_directories(jni_headers SYSTEM INTERFACE ${PIKE_JDK}/include ${PIKE_JDK}/include/linux)
