find_package(Boost 1.81 REQUIRED CONFIG)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Protobuf REQUIRED)
find_package(pugixml REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
# QR codes, for sharing looks.
find_package(ZXing REQUIRED CONFIG)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(Epoxy REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui stb)
pkg_check_modules(Nettle REQUIRED IMPORTED_TARGET nettle)

find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)

add_library(navigation_libraries INTERFACE)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(navigation_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(navigation_libraries INTERFACE DetourCrowd Detour Recast)
