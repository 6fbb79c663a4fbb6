# The game for 64-bit Windows, cross-compiled with Debian's mingw-w64 (make dist-windows): the
# engine, the game and the app as everywhere, the SDL platform layer on SDL2 built for Windows
# (scripts/build-windows-sdl.sh). The art, the sounds and the headers the asset build writes come
# from a native build, since the asset compilers run on the build machine. No tests are built
# here: the native suite covers the code, and tests/windows/ runs this program under wine.
set(TRAPDOOR_NATIVE_BUILD "" CACHE PATH "the native build whose assets and generated headers are used")
if(NOT EXISTS ${TRAPDOOR_NATIVE_BUILD}/include/generated/generated/sound_lengths.hpp)
  message(FATAL_ERROR "TRAPDOOR_NATIVE_BUILD must name a native build that has built its assets")
endif()
target_include_directories(trapdoor_game PUBLIC ${TRAPDOOR_NATIVE_BUILD}/include/generated)

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)  # SDL2_image decodes and writes PNG by itself here
endif()
find_package(SDL2_image CONFIG REQUIRED)
file(GLOB_RECURSE PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/*.cpp)
add_library(trapdoor_platform STATIC ${PLATFORM_SOURCES})
trapdoor_include_root(trapdoor_platform PUBLIC platform ${CMAKE_SOURCE_DIR}/src/platform)
target_link_libraries(trapdoor_platform PUBLIC trapdoor_engine SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer SDL2::SDL2)
# Our main() is the program's own: SDL's stays out of the way.
target_compile_definitions(trapdoor_platform PUBLIC SDL_MAIN_HANDLED)

enable_language(RC)
add_executable(trapdoor src/app/main.cpp ${CMAKE_CURRENT_LIST_DIR}/trapdoor.rc)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/trapdoor.rc APPEND PROPERTY OBJECT_DEPENDS
             ${CMAKE_CURRENT_LIST_DIR}/trapdoor.exe.manifest)
target_link_libraries(trapdoor PRIVATE trapdoor_app trapdoor_platform)
# The C and C++ runtimes inside the program, so the folder needs only SDL's DLLs beside it.
target_link_options(trapdoor PRIVATE -static-libgcc -static-libstdc++ -Wl,-Bstatic,--whole-archive -lwinpthread
                    -Wl,--no-whole-archive,-Bdynamic)

# The store's file operations on this side, run under wine by tests/windows/windows_test.sh.
add_executable(store_files_test ${CMAKE_SOURCE_DIR}/tests/store/store_files_test.cpp)
target_link_libraries(store_files_test PRIVATE trapdoor_engine)
target_link_options(store_files_test PRIVATE -static-libgcc -static-libstdc++ -static)

# The folder the zip is made of: the program, SDL's DLLs and the data beside it.
set(TRAPDOOR_WINDOWS_OUT ${CMAKE_BINARY_DIR}/trapdoor CACHE PATH "where the Windows folder is assembled")
add_custom_target(trapdoor_windows_folder ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TRAPDOOR_WINDOWS_OUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TRAPDOOR_WINDOWS_OUT}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:trapdoor> ${TRAPDOOR_WINDOWS_OUT}/
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:SDL2::SDL2> $<TARGET_FILE:SDL2_image::SDL2_image>
          $<TARGET_FILE:SDL2_mixer::SDL2_mixer> ${TRAPDOOR_WINDOWS_OUT}/
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${TRAPDOOR_NATIVE_BUILD}/data ${TRAPDOOR_WINDOWS_OUT}/data
  DEPENDS trapdoor
  VERBATIM)
