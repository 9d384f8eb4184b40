# The folders of src/, lowest first. Each may include only itself and those before it.
set(FIVELANE_LAYERS platform engine core services resources audio ui run screens devtools app)

# Builds src/<name> as the library fivelane_<name>, on top of the layer declared before it.
# Further arguments are the outside libraries that only this layer may use.
function(fivelane_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(fivelane_${name} INTERFACE)
        target_link_libraries(fivelane_${name} INTERFACE ${FIVELANE_TOP_LAYER})
    else()
        add_library(fivelane_${name} STATIC ${sources})
        target_link_libraries(fivelane_${name} PUBLIC ${FIVELANE_TOP_LAYER} PRIVATE ${ARGN})
        target_precompile_headers(fivelane_${name} REUSE_FROM fivelane_headers)
    endif()
    set(FIVELANE_TOP_LAYER fivelane_${name} PARENT_SCOPE)
endfunction()

# A source file with nothing in it, for targets that exist only to hold a precompiled header.
set(FIVELANE_EMPTY_SOURCE ${CMAKE_BINARY_DIR}/Empty.cpp)
file(CONFIGURE OUTPUT ${FIVELANE_EMPTY_SOURCE} CONTENT "")
