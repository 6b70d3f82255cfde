# The target `package`, also part of `all`: Vantrel-<version>-<win64|win32>.zip in the build folder.

math(EXPR bits "${CMAKE_SIZEOF_VOID_P} * 8")
set(zip ${PROJECT_BINARY_DIR}/Vantrel-${PROJECT_VERSION}-win${bits}.zip)
set(guide ${PROJECT_SOURCE_DIR}/docs/user-guide.md)
set(check_imports ${PROJECT_SOURCE_DIR}/tools/check-imports ${CMAKE_OBJDUMP})

add_custom_command(
    OUTPUT ${zip}
    COMMAND ${check_imports} Vantrel.exe
        advapi32.dll comctl32.dll comdlg32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll ole32.dll
        oleaut32.dll shell32.dll user32.dll version.dll
    COMMAND ${check_imports} Plugward.sys ntoskrnl.exe hal.dll
    COMMAND ${CMAKE_COMMAND} -E copy ${guide} .
    COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip Vantrel.exe Plugward.sys user-guide.md
    WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
    DEPENDS Vantrel Plugward ${guide})
add_custom_target(package ALL DEPENDS ${zip})
