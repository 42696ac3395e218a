# The content build:
# 1. storyc compiles the story chapters content/story/*.story into the chat
#    table and the language sheet (content/AutoLanguage/LanguageTextDic.tsv
#    with the story's texts added), both written to ${CMAKE_BINARY_DIR}/content-gen;
# 2. tablepack packs every source table content/<Sub>/<Name>.tsv, and the two
#    generated ones, into ${CMAKE_BINARY_DIR}/StreamingAssets/<Sub>/<Name>.data;
# 3. `starfold content check` proves the packed tables fit the game's scripts,
#    for the content marked complete in content/Completion.txt (copied beside
#    the packed tables); a fault fails the build with the checker's report.
# A table is packed again when its source or the packer changes.
set(CONTENT_DIR ${CMAKE_SOURCE_DIR}/content)
set(CONTENT_GEN ${CMAKE_BINARY_DIR}/content-gen)
set(CONTENT_ASSETS ${CMAKE_BINARY_DIR}/StreamingAssets)

file(GLOB STORY_SOURCES CONFIGURE_DEPENDS ${CONTENT_DIR}/story/*.story)
list(SORT STORY_SOURCES)
set(LANGUAGE_BASE ${CONTENT_DIR}/AutoLanguage/LanguageTextDic.tsv)
set(GEN_CHAT ${CONTENT_GEN}/AutoCreate/ChatItemData.tsv)
set(GEN_LANGUAGES ${CONTENT_GEN}/AutoLanguage/LanguageTextDic.tsv)
add_custom_command(
    OUTPUT ${GEN_CHAT} ${GEN_LANGUAGES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CONTENT_GEN}/AutoCreate ${CONTENT_GEN}/AutoLanguage
    COMMAND $<TARGET_FILE:storyc> ${LANGUAGE_BASE} ${GEN_CHAT} ${GEN_LANGUAGES} ${STORY_SOURCES}
    DEPENDS ${STORY_SOURCES} ${LANGUAGE_BASE} storyc
    COMMENT "Compiling the story"
    VERBATIM)

file(GLOB_RECURSE CONTENT_TABLE_SOURCES CONFIGURE_DEPENDS ${CONTENT_DIR}/*.tsv)
list(REMOVE_ITEM CONTENT_TABLE_SOURCES ${LANGUAGE_BASE})
set(CONTENT_TABLE_OUTPUTS)
foreach(src ${CONTENT_TABLE_SOURCES} ${GEN_CHAT} ${GEN_LANGUAGES})
    if(src MATCHES "^${CONTENT_GEN}/")
        file(RELATIVE_PATH rel ${CONTENT_GEN} ${src})
    else()
        file(RELATIVE_PATH rel ${CONTENT_DIR} ${src})
    endif()
    get_filename_component(sub ${rel} DIRECTORY)
    get_filename_component(name ${rel} NAME_WE)
    set(out ${CONTENT_ASSETS}/${sub}/${name}.data)
    add_custom_command(
        OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CONTENT_ASSETS}/${sub}
        COMMAND $<TARGET_FILE:tablepack> pack ${src} ${out}
        DEPENDS ${src} tablepack
        COMMENT "Packing table ${rel}"
        VERBATIM)
    list(APPEND CONTENT_TABLE_OUTPUTS ${out})
endforeach()
add_custom_target(content_tables ALL DEPENDS ${CONTENT_TABLE_OUTPUTS})
add_dependencies(starfold content_tables)

# The scope of the content marked complete goes with the packed tables, where
# `starfold content check` looks for it by default.
set(CONTENT_SCOPE ${CONTENT_DIR}/Completion.txt)
set(CONTENT_SCOPE_COPY ${CONTENT_ASSETS}/Completion.txt)
add_custom_command(
    OUTPUT ${CONTENT_SCOPE_COPY}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CONTENT_ASSETS}
    COMMAND ${CMAKE_COMMAND} -E copy ${CONTENT_SCOPE} ${CONTENT_SCOPE_COPY}
    DEPENDS ${CONTENT_SCOPE}
    COMMENT "Copying the content scope"
    VERBATIM)
add_custom_target(content_scope ALL DEPENDS ${CONTENT_SCOPE_COPY})
add_dependencies(content_tables content_scope)

# The checker runs on every change of the packed tables or of the game's scripts.
set(CONTENT_CHECK_STAMP ${CMAKE_BINARY_DIR}/content-gen/check.stamp)
add_custom_command(
    OUTPUT ${CONTENT_CHECK_STAMP}
    COMMAND $<TARGET_FILE:starfold> content check --assets-dir ${CONTENT_ASSETS}
    COMMAND ${CMAKE_COMMAND} -E touch ${CONTENT_CHECK_STAMP}
    DEPENDS ${CONTENT_TABLE_OUTPUTS} ${CONTENT_SCOPE_COPY} starfold
    COMMENT "Checking the content"
    VERBATIM)
add_custom_target(content_check ALL DEPENDS ${CONTENT_CHECK_STAMP})
