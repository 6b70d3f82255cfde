# kernel_driver(<target> SOURCES <file>... [USES <target>...]): <target>.sys, linked with the kernel and the
# HAL only. A macro, because the libraries of a Windows program can be dropped for a whole folder only.
macro(kernel_driver target)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
    set(CMAKE_CXX_STANDARD_LIBRARIES "")

    add_library(${target} MODULE ${ARG_SOURCES})
    set_target_properties(${target} PROPERTIES
        PREFIX "" SUFFIX .sys LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

    target_include_directories(${target} SYSTEM PRIVATE ${CMAKE_FIND_ROOT_PATH}/include/ddk)
    target_compile_options(${target} PRIVATE -ffreestanding -fno-exceptions -fno-rtti)
    # The toolchain defines these two twice otherwise.
    target_compile_definitions(${target} PRIVATE
        __INTRINSIC_DEFINED_InterlockedBitTestAndSet __INTRINSIC_DEFINED_InterlockedBitTestAndReset)

    target_link_options(${target} PRIVATE -nostdlib LINKER:--subsystem,native,--exclude-all-symbols
        LINKER:--entry,$<IF:$<EQUAL:${CMAKE_SIZEOF_VOID_P},8>,DriverEntry,_DriverEntry@8>)
    # libgcc supplies the 64-bit division of the 32-bit build.
    target_link_libraries(${target} PRIVATE ${ARG_USES} ntoskrnl hal gcc)
endmacro()
