# Packs every source table content/<Sub>/<Name>.tsv into
# ${CMAKE_BINARY_DIR}/StreamingAssets/<Sub>/<Name>.data with tablepack. A table
# is packed again when its source or the packer changes.
file(GLOB_RECURSE CONTENT_TABLE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*.tsv)
set(CONTENT_TABLE_OUTPUTS)
foreach(src ${CONTENT_TABLE_SOURCES})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/content ${src})
    get_filename_component(sub ${rel} DIRECTORY)
    get_filename_component(name ${rel} NAME_WE)
    set(out ${CMAKE_BINARY_DIR}/StreamingAssets/${sub}/${name}.data)
    add_custom_command(
        OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/StreamingAssets/${sub}
        COMMAND $<TARGET_FILE:tablepack> pack ${src} ${out}
        DEPENDS ${src} tablepack
        COMMENT "Packing table ${rel}"
        VERBATIM)
    list(APPEND CONTENT_TABLE_OUTPUTS ${out})
endforeach()
add_custom_target(content_tables ALL DEPENDS ${CONTENT_TABLE_OUTPUTS})
add_dependencies(starfold content_tables)

# The test executables are defined after this file is read; their dependency
# on the packed tables is added once the whole tree is configured.
function(starfold_content_test_dependencies)
    foreach(target unit_data integration_tests TableLoadBench)
        if(TARGET ${target})
            add_dependencies(${target} content_tables)
        endif()
    endforeach()
    if(TARGET integration_tests)
        add_dependencies(integration_tests tablepack)
    endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL starfold_content_test_dependencies)
