# The browser build: emscripten with the static libraries scripts/web built
# into LETTERFALL_WEB_PREFIX (found through pkg-config files there).
set(LETTERFALL_WEB_PREFIX "" CACHE PATH "Prefix of the browser build's libraries")
list(APPEND CMAKE_FIND_ROOT_PATH ${LETTERFALL_WEB_PREFIX})
set(ENV{PKG_CONFIG_LIBDIR} "${LETTERFALL_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SIMDJSON REQUIRED IMPORTED_TARGET simdjson)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip zlib)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET SDL2_ttf SDL2_image SDL2_mixer sdl2 freetype2 zlib)

# Native wasm exceptions (the game catches what its readers throw) and tail
# calls (the coroutine hand-off returns the next coroutine to resume).
add_compile_options(-fwasm-exceptions -mtail-call)
add_link_options(-fwasm-exceptions -mtail-call)
# Optimised for size: every player downloads the wasm before the first
# frame, and the frames' cost is mostly the browser's drawing.
add_compile_options(-Os)
add_link_options(-Os)

# letterfall_web_executable(TARGET): the game as letterfall.js + .wasm, the
# shipped assets that every player needs packed beside it as letterfall.data
# (mounted at /assets), started by our own page (web/page/index.html). The
# archives, the meanings and the Japanese fonts are left out: scripts/web
# ships them as files of their own (web/split_assets.py).
function(letterfall_web_executable target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sUSE_SDL=0 -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=1
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=32MB
    -sENVIRONMENT=web -sMODULARIZE=0 -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1
    -lidbfs.js
    "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
    "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ccall','cwrap','UTF8ToString','addRunDependency','removeRunDependency']"
    --js-library ${PROJECT_SOURCE_DIR}/web/emscripten/letterfall-library.js
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['letterfall_runtime_helpers']"
    --preload-file ${PROJECT_SOURCE_DIR}/assets@/assets
    # Shipped beside the page instead, a file or an archive entry of its own,
    # loaded for the player's language or when first read (scripts/web).
    "--exclude-file=*/assets/Data/*.zip" "--exclude-file=*/assets/Data/word_meanings.json"
    "--exclude-file=*/assets/fonts/NotoSansJP-*"
    # The page's own icons stand for the game's; the window takes the 128 px one.
    "--exclude-file=*/assets/icons/letterfall-256.png" "--exclude-file=*/assets/icons/letterfall-512.png")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${PROJECT_SOURCE_DIR}/web/emscripten/letterfall-library.js)
endfunction()
