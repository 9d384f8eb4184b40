# The outside libraries, each as the imported target PkgConfig::<name>. ./check and ./play install them.

find_package(PkgConfig REQUIRED)

function(fivelane_find name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
endfunction()

# A library that the game loads only when it is needed: it is built against the headers alone, as the
# target <name>Headers.
function(fivelane_find_headers name)
    fivelane_find(${name} ${ARGN})
    add_library(${name}Headers INTERFACE)
    target_include_directories(${name}Headers INTERFACE ${${name}_INCLUDE_DIRS})
    target_compile_options(${name}Headers INTERFACE ${${name}_CFLAGS_OTHER})
    target_link_libraries(${name}Headers INTERFACE ${CMAKE_DL_LIBS})
endfunction()

fivelane_find(Sdl sdl2 SDL2_image)
fivelane_find(Gles glesv2)
fivelane_find(OpenAl openal)
fivelane_find(SndFile sndfile)
fivelane_find(Mpg123 libmpg123)
fivelane_find_headers(Media libavformat libavcodec libavutil)
fivelane_find(Fftw fftw3f)
fivelane_find(Soxr soxr)
fivelane_find(Glyphs freetype2 harfbuzz)
fivelane_find(FriBidi fribidi)
fivelane_find(Utf8Proc libutf8proc)
fivelane_find_headers(Curl libcurl)
fivelane_find(Crypto libcrypto)
fivelane_find(Sqlite sqlite3)
fivelane_find(Fmt fmt)
fivelane_find(Re2 re2)
fivelane_find(FluidSynth fluidsynth)

if(FIVELANE_TESTS)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    fivelane_find(HttpLib cpp-httplib)
endif()
