# Packs assets/<bundle>/ folders into ${CMAKE_BINARY_DIR}/StreamingAssets/<bundle> zip bundles
# (and the resource configuration into the bundle "configdata") with tools/bundlepack.
# Redone whenever a file under assets/ changes.
#
# The sounds are synthesised by tools/soundgen from their sources in assets/sounds/ into
# ${CMAKE_BINARY_DIR}/generated/sounds, which is packed as the bundle "sounds" in place of
# the sources.

pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
target_link_libraries(soundgen PRIVATE PkgConfig::SNDFILE)
set(STARFOLD_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(STARFOLD_SOUND_DIR ${STARFOLD_GENERATED_DIR}/sounds)
file(GLOB STARFOLD_SOUND_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sounds/*.json)
set(STARFOLD_SOUND_STAMPS)
foreach(source ${STARFOLD_SOUND_SOURCES})
    get_filename_component(source_name ${source} NAME_WE)
    set(stamp ${STARFOLD_GENERATED_DIR}/.sounds/${source_name}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND soundgen ${source} ${STARFOLD_SOUND_DIR}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS soundgen ${source}
        COMMENT "Synthesising the sounds of ${source_name}"
        VERBATIM)
    list(APPEND STARFOLD_SOUND_STAMPS ${stamp})
endforeach()

set(STARFOLD_BUNDLE_DIR ${CMAKE_BINARY_DIR}/StreamingAssets)
file(GLOB_RECURSE STARFOLD_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
file(GLOB STARFOLD_ASSET_DIRS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set(STARFOLD_BUNDLES ${STARFOLD_BUNDLE_DIR}/configdata)
foreach(dir ${STARFOLD_ASSET_DIRS})
    if(IS_DIRECTORY ${dir})
        get_filename_component(bundle ${dir} NAME)
        list(APPEND STARFOLD_BUNDLES ${STARFOLD_BUNDLE_DIR}/${bundle})
    endif()
endforeach()
list(REMOVE_DUPLICATES STARFOLD_BUNDLES)

add_custom_command(
    OUTPUT ${STARFOLD_BUNDLE_DIR}/.bundles.stamp
    BYPRODUCTS ${STARFOLD_BUNDLES}
    COMMAND bundlepack ${CMAKE_SOURCE_DIR}/assets ${STARFOLD_BUNDLE_DIR} ${STARFOLD_GENERATED_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${STARFOLD_BUNDLE_DIR}/.bundles.stamp
    DEPENDS bundlepack ${STARFOLD_ASSET_FILES} ${STARFOLD_SOUND_STAMPS}
    COMMENT "Packing resource bundles into ${STARFOLD_BUNDLE_DIR}"
    VERBATIM)
add_custom_target(asset_bundles ALL DEPENDS ${STARFOLD_BUNDLE_DIR}/.bundles.stamp)
add_dependencies(starfold asset_bundles)

# The UI fonts go beside the bundles, where the game looks for them first.
set(STARFOLD_FONT_DIR ${STARFOLD_BUNDLE_DIR}/fonts)
set(STARFOLD_FONTS /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
                   /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf
                   /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
set(STARFOLD_FONT_COPIES)
foreach(font ${STARFOLD_FONTS})
    get_filename_component(font_name ${font} NAME)
    if(EXISTS ${font})
        add_custom_command(OUTPUT ${STARFOLD_FONT_DIR}/${font_name}
                           COMMAND ${CMAKE_COMMAND} -E make_directory ${STARFOLD_FONT_DIR}
                           COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font} ${STARFOLD_FONT_DIR}/${font_name}
                           DEPENDS ${font} VERBATIM)
        list(APPEND STARFOLD_FONT_COPIES ${STARFOLD_FONT_DIR}/${font_name})
    else()
        message(WARNING "font ${font} is missing (scripts/install-deps.sh installs it); texts fall back to boxes")
    endif()
endforeach()
add_custom_target(ui_fonts ALL DEPENDS ${STARFOLD_FONT_COPIES})
add_dependencies(starfold ui_fonts)
