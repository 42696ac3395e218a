function(starfold_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        # GCC 12 at -O3 reports std::string inserts inside libstdc++ as overlapping
        # memcpy (GCC bug 105329), a false positive.
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    if(STARFOLD_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
