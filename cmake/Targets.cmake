# What all of our own code is built with, and the functions that declare its targets.

add_library(tidex_options INTERFACE)
target_compile_definitions(tidex_options INTERFACE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
target_compile_options(tidex_options INTERFACE
  "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror>"
  # Designated initialisers leave out the members that keep their defaults.
  $<$<COMPILE_LANGUAGE:CXX>:-Wno-missing-field-initializers>
  # GCC 12 reports an overrun in MinGW's inline wmemcpy wherever a std::wstring is made from L"".
  $<$<COMPILE_LANGUAGE:CXX>:-Wno-array-bounds>
  $<$<COMPILE_LANGUAGE:CXX>:-Wno-stringop-overread>
  # windres reads the resource scripts as UTF-8.
  $<$<COMPILE_LANGUAGE:RC>:--codepage=65001>)
target_include_directories(tidex_options INTERFACE ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR}/src
                                                   ${PROJECT_SOURCE_DIR}/res)
target_link_libraries(tidex_options INTERFACE comctl32 gdiplus imm32 iphlpapi msimg32 psapi shlwapi version wininet ws2_32)

set(TIDEX_PRECOMPILED_HEADERS <algorithm> <array> <atomic> <functional> <map> <memory> <mutex> <optional> <span> <string>
                              <unordered_map> <vector> <windows.h> <ole2.h> <comdef.h> <wrl/client.h>)

# Compiles the headers once; tidex_use_options() shares the result.
function(tidex_add_precompiled_headers name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE tidex_options)
  target_precompile_headers(${name} PRIVATE ${TIDEX_PRECOMPILED_HEADERS} ${ARGN})
endfunction()
tidex_add_precompiled_headers(tidex_pch)

function(tidex_use_options target)
  target_link_libraries(${target} PUBLIC tidex_options)
  target_precompile_headers(${target} REUSE_FROM tidex_pch)
endfunction()

# The entry of every library, which hands back what the library's static runtimes took once it is freed: one that is
# loaded and freed again and again otherwise uses up the thread-local storage slots and keeps handles and memory. It
# goes into no static library, since it takes the place of the calls of TlsAlloc and TlsFree and of the emulated
# thread-local storage in whatever it is linked into.
set(TIDEX_MODULE_ENTRY ${PROJECT_SOURCE_DIR}/src/win/ModuleEntry.cpp)

# tidex_add_library(NAME FOLDER [LIBRARY...]): a static library of every source below FOLDER.
function(tidex_add_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(REMOVE_ITEM sources ${TIDEX_MODULE_ENTRY})
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/tidex_pch.cpp)
  tidex_use_options(${name})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# Without the precompiled headers and exceptions, which would bring the C++ runtime into a library of C.
add_library(tidex_module_entry OBJECT ${TIDEX_MODULE_ENTRY})
target_link_libraries(tidex_module_entry PRIVATE tidex_options)
target_compile_options(tidex_module_entry PRIVATE -fno-exceptions)

# Two objects of the static thread library keep memory that a library which is freed loses: the records of threads that
# have ended, on a list whose ends are names local to the thread object, and the state of each lock that is never
# destroyed, which the lock object allocates at its first use. So every library links copies of the two objects: the
# first with those names made global, the second allocating through the entry, which gives back what is left at a free.
# The toolchain's own objects are then never linked, and the link fails should its thread library be made otherwise.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libpthread.a OUTPUT_VARIABLE thread_library
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(thread_folder ${PROJECT_BINARY_DIR}/thread_library)
file(MAKE_DIRECTORY ${thread_folder})
set(TIDEX_THREAD_OBJECTS ${thread_folder}/thread.o ${thread_folder}/mutex.o)
execute_process(COMMAND ${CMAKE_AR} x ${thread_library} libwinpthread_la-thread.o libwinpthread_la-mutex.o
                WORKING_DIRECTORY ${thread_folder} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_OBJCOPY} --globalize-symbol=_pthr_root --globalize-symbol=_pthr_last
                        ${thread_folder}/libwinpthread_la-thread.o ${thread_folder}/thread.o COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_OBJCOPY} --redefine-sym=_malloc=_TidexAllocateLockState
                        --redefine-sym=_free=_TidexFreeLockState ${thread_folder}/libwinpthread_la-mutex.o
                        ${thread_folder}/mutex.o COMMAND_ERROR_IS_FATAL ANY)

# Gives the library TARGET the entry of TIDEX_MODULE_ENTRY.
function(tidex_use_module_entry target)
  target_link_libraries(${target} PRIVATE tidex_module_entry ${TIDEX_THREAD_OBJECTS})
  target_link_options(${target} PRIVATE LINKER:--entry=_TidexModuleEntry@12)
endfunction()

# Makes TARGET a file of FOLDER under the install root. Exports keep the undecorated names of their .def file.
function(tidex_place_in_suite target folder)
  set_target_properties(${target} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${TIDEX_SUITE_ROOT}/${folder}
                                                       RUNTIME_OUTPUT_DIRECTORY ${TIDEX_SUITE_ROOT}/${folder})
  target_link_options(${target} PRIVATE LINKER:--enable-stdcall-fixup,--exclude-all-symbols)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL MODULE_LIBRARY)
    tidex_use_module_entry(${target})
  endif()
  add_dependencies(suite ${target})
endfunction()
add_custom_target(suite ALL)

# tidex_add_standin(NAME [PROGRAM] [FOLDER folder] [LIBRARIES library...]): NAME.dll or NAME.exe of the stand-in
# suite, from the sources of the current folder. A PROGRAM starts at wWinMain.
function(tidex_add_standin name)
  cmake_parse_arguments(PARSE_ARGV 1 arg PROGRAM FOLDER LIBRARIES)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.def *.rc)
  if(arg_PROGRAM)
    add_executable(${name} WIN32 ${sources})
    target_link_options(${name} PRIVATE -municode)
  else()
    add_library(${name} MODULE ${sources})
  endif()
  tidex_use_options(${name})
  target_link_libraries(${name} PRIVATE tidex_kit ${arg_LIBRARIES})
  tidex_place_in_suite(${name} "${arg_FOLDER}")
endfunction()
