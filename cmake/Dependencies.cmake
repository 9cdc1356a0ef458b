# Third-party code. tools/setup fetches and verifies the sources; none of them is in the repository.
set(TIDEX_DEPENDENCIES "" CACHE PATH "Folder with the unpacked sources of JsonCpp, libzip and pugixml")
if(NOT EXISTS ${TIDEX_DEPENDENCIES}/libzip)
  message(FATAL_ERROR "The dependencies are missing: build with tools/build.")
endif()

set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

block()
  set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
  set(CMAKE_POLICY_DEFAULT_CMP0063 NEW)
  set(CMAKE_MESSAGE_LOG_LEVEL ERROR)
  foreach(option BUILD_SHARED_LIBS BUILD_TOOLS BUILD_REGRESS BUILD_EXAMPLES BUILD_DOC LIBZIP_DO_INSTALL
          ENABLE_BZIP2 ENABLE_LZMA ENABLE_COMMONCRYPTO ENABLE_GNUTLS ENABLE_MBEDTLS ENABLE_OPENSSL
          ENABLE_WINDOWS_CRYPTO INSTALL_GTEST)
    set(${option} OFF)
  endforeach()
  set(CMAKE_C_FLAGS -w)
  add_subdirectory(${TIDEX_DEPENDENCIES}/libzip third-party/libzip EXCLUDE_FROM_ALL SYSTEM)
  add_subdirectory(/usr/src/googletest third-party/googletest EXCLUDE_FROM_ALL SYSTEM)
endblock()

file(GLOB jsoncpp_sources ${TIDEX_DEPENDENCIES}/libjsoncpp/src/lib_json/*.cpp)
add_library(jsoncpp STATIC EXCLUDE_FROM_ALL ${jsoncpp_sources})
target_include_directories(jsoncpp SYSTEM PUBLIC ${TIDEX_DEPENDENCIES}/libjsoncpp/include)

# For the stand-ins, tests and benchmarks only; the library has its own XML reader.
add_library(pugixml STATIC EXCLUDE_FROM_ALL ${TIDEX_DEPENDENCIES}/pugixml/src/pugixml.cpp)
target_include_directories(pugixml SYSTEM PUBLIC ${TIDEX_DEPENDENCIES}/pugixml/src)
target_compile_definitions(pugixml PUBLIC PUGIXML_WCHAR_MODE)
