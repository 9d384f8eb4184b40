# The folders of src/, lowest first. Each may include only itself and those before it.
set(FIVELANE_LAYERS platform engine core services resources audio ui run screens devtools app)

# A source file with nothing in it, for targets that exist only to hold a precompiled header.
set(FIVELANE_EMPTY_SOURCE ${CMAKE_BINARY_DIR}/Empty.cpp)
file(CONFIGURE OUTPUT ${FIVELANE_EMPTY_SOURCE} CONTENT "")

add_library(fivelane_common INTERFACE)
target_include_directories(fivelane_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(fivelane_common INTERFACE PkgConfig::Fmt)

# A precompiled header serves only the optimisation level it was built at, so there is one for each.
set(FIVELANE_PLAIN_FLAGS "")
if(NOT FIVELANE_SANITIZE)
    set(FIVELANE_FAST_FLAGS -O2)
endif()
foreach(speed PLAIN FAST)
    add_library(fivelane_headers_${speed} STATIC ${FIVELANE_EMPTY_SOURCE})
    target_compile_options(fivelane_headers_${speed} PRIVATE ${FIVELANE_${speed}_FLAGS})
    target_link_libraries(fivelane_headers_${speed} PRIVATE fivelane_common)
    target_precompile_headers(fivelane_headers_${speed} PRIVATE ${FIVELANE_COMMON_HEADERS})
endforeach()

# Gives a target its optimisation level, PLAIN or FAST, and the precompiled header that goes with it.
function(fivelane_compile target speed)
    target_compile_options(${target} PRIVATE ${FIVELANE_${speed}_FLAGS})
    target_link_libraries(${target} PUBLIC fivelane_common)
    target_precompile_headers(${target} REUSE_FROM fivelane_headers_${speed})
endfunction()

# Builds src/<name> as the library fivelane_<name>, on top of the layer declared before it.
# Further arguments are the outside libraries that only this layer may use.
function(fivelane_layer name speed)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(fivelane_${name} STATIC ${FIVELANE_EMPTY_SOURCE} ${sources})
    target_link_libraries(fivelane_${name} PUBLIC ${FIVELANE_TOP_LAYER} PRIVATE ${ARGN})
    fivelane_compile(fivelane_${name} ${speed})
    set(FIVELANE_TOP_LAYER fivelane_${name} PARENT_SCOPE)
endfunction()
