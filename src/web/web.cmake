# The game for a web page, built by emscripten (`make web`): the engine, the game and the app as on
# the desktop, the SDL platform layer on SDL2 built for the web (scripts/build-web-sdl.sh), and
# src/web/ in place of src/app/main.cpp. The art and sound come from a native build's data folder
# (TRAPDOOR_WEB_DATA, music as 8-bit PCM by scripts/web-data.sh), and so does the sound-length
# header the asset build writes.
set(TRAPDOOR_NATIVE_BUILD "" CACHE PATH "the native build whose generated headers the game includes")
set(TRAPDOOR_WEB_DATA "" CACHE PATH "the data folder packed for the page")
set(TRAPDOOR_WEB_OUT "${CMAKE_BINARY_DIR}/page" CACHE PATH "where the page is assembled")
if(NOT EXISTS ${TRAPDOOR_NATIVE_BUILD}/include/generated/generated/sound_lengths.hpp)
  message(FATAL_ERROR "TRAPDOOR_NATIVE_BUILD must name a native build that has built its assets")
endif()
if(NOT EXISTS ${TRAPDOOR_WEB_DATA}/.packed)
  message(FATAL_ERROR "TRAPDOOR_WEB_DATA must name the folder scripts/web-data.sh prepared")
endif()
target_include_directories(trapdoor_game PUBLIC ${TRAPDOOR_NATIVE_BUILD}/include/generated)
# Floating-point to_chars and from_chars, which this C++ library lacks (charconv_floats.hpp).
set(CHARCONV_FLOATS -include ${CMAKE_SOURCE_DIR}/src/web/charconv_floats.hpp)
foreach(lib trapdoor_engine trapdoor_game trapdoor_app)
  target_compile_options(${lib} PRIVATE ${CHARCONV_FLOATS})
endforeach()

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
# SDL2_image's package file asks for libpng whenever PNG is on, even when its own stb_image decodes
# the PNGs, as in this build: an empty stand-in answers it.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()
find_package(SDL2_image CONFIG REQUIRED)
file(GLOB_RECURSE PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/*.cpp)
add_library(trapdoor_platform STATIC ${PLATFORM_SOURCES})
trapdoor_include_root(trapdoor_platform PUBLIC platform ${CMAKE_SOURCE_DIR}/src/platform)
target_link_libraries(trapdoor_platform PUBLIC trapdoor_engine SDL2_image::SDL2_image-static
                      SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static)

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/web/*.cpp)
add_executable(trapdoor ${WEB_SOURCES})
trapdoor_include_root(trapdoor PRIVATE web ${CMAKE_SOURCE_DIR}/src/web)
target_link_libraries(trapdoor PRIVATE trapdoor_app trapdoor_platform)
target_compile_options(trapdoor_platform PRIVATE ${CHARCONV_FLOATS})
target_compile_options(trapdoor PRIVATE ${CHARCONV_FLOATS})
set_target_properties(trapdoor PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${TRAPDOOR_WEB_OUT})
# library_funcs.json: the browser's helpers SDL's audio calls, which only emscripten's own SDL port
# asks for by itself.
target_link_options(trapdoor PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/src/web/library_funcs.json -sEXPORTED_RUNTIME_METHODS=callMain,FS,ccall
  -lidbfs.js --preload-file ${TRAPDOOR_WEB_DATA}@/data --exclude-file ${TRAPDOOR_WEB_DATA}/.packed)
set_property(TARGET trapdoor APPEND PROPERTY LINK_DEPENDS ${TRAPDOOR_WEB_DATA}/.packed)
# The data package ships gzip-compressed, about a third of its size, and page.js unpacks it.
add_custom_command(TARGET trapdoor POST_BUILD
                   COMMAND gzip -9 -n -f ${TRAPDOOR_WEB_OUT}/trapdoor.data VERBATIM)

# The page around the canvas.
set(PAGE_FILES index.html page.js page.css manifest.webmanifest)
set(PAGE_OUTPUTS "")
foreach(f ${PAGE_FILES})
  add_custom_command(OUTPUT ${TRAPDOOR_WEB_OUT}/${f}
                     COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/src/web/page/${f} ${TRAPDOOR_WEB_OUT}/${f}
                     DEPENDS ${CMAKE_SOURCE_DIR}/src/web/page/${f} VERBATIM)
  list(APPEND PAGE_OUTPUTS ${TRAPDOOR_WEB_OUT}/${f})
endforeach()
# The icon the native build drew: the tab's favicon, and the home screen's from the manifest.
foreach(size 32 192 512)
  set(icon ${TRAPDOOR_NATIVE_BUILD}/icons/${size}x${size}/trapdoor.png)
  if(NOT EXISTS ${icon})
    message(FATAL_ERROR "TRAPDOOR_NATIVE_BUILD must name a native build that has drawn its icons")
  endif()
  add_custom_command(OUTPUT ${TRAPDOOR_WEB_OUT}/icon-${size}.png
                     COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${TRAPDOOR_WEB_OUT}/icon-${size}.png
                     DEPENDS ${icon} VERBATIM)
  list(APPEND PAGE_OUTPUTS ${TRAPDOOR_WEB_OUT}/icon-${size}.png)
endforeach()
add_custom_target(trapdoor_page ALL DEPENDS ${PAGE_OUTPUTS})

# The service worker names every file of the page and a version made from their contents, so it
# is written after all of them, at every build.
add_custom_target(trapdoor_service_worker ALL
                  COMMAND ${CMAKE_COMMAND} -DPAGE=${TRAPDOOR_WEB_OUT} -DIN=${CMAKE_SOURCE_DIR}/src/web/sw.js.in
                          -DPROJECT_VERSION=${PROJECT_VERSION} -P ${CMAKE_SOURCE_DIR}/src/web/service_worker.cmake
                  VERBATIM)
add_dependencies(trapdoor_service_worker trapdoor trapdoor_page)
