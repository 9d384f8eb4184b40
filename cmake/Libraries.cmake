# The outside libraries, each as the imported target PkgConfig::<name>. ./check and ./play install them.

find_package(PkgConfig REQUIRED)

function(fivelane_find name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
endfunction()

fivelane_find(Sdl sdl2 SDL2_image)
fivelane_find(Gles glesv2)
fivelane_find(OpenAl openal)
fivelane_find(SndFile sndfile)
fivelane_find(Mpg123 libmpg123)
fivelane_find(Fftw fftw3f)
fivelane_find(Glyphs freetype2 harfbuzz)
fivelane_find(FriBidi fribidi)
fivelane_find(Utf8Proc libutf8proc)
fivelane_find(Curl libcurl)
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
