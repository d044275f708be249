# Lays the shipped assets out in the build tree and installs them. Flags and icons are taken
# from the npm packages in assets/node_modules (installed by scripts/setup.sh).
set(VELKO_NPM_DIR ${CMAKE_SOURCE_DIR}/assets/node_modules)
if(NOT EXISTS ${VELKO_NPM_DIR}/flag-icons/flags/1x1)
  message(FATAL_ERROR "Flag and icon packages are missing: run scripts/setup.sh first")
endif()

# One square flag per flag code of the content languages ("en" shows "gb").
set(VELKO_FLAG_CODES gb lv ru lt ee pl de fr es it se fi dk no ua ge am il ro cn kr jp)
foreach(code IN LISTS VELKO_FLAG_CODES)
  configure_file(${VELKO_NPM_DIR}/flag-icons/flags/1x1/${code}.svg
                 ${VELKO_ASSET_BUILD_DIR}/flags/${code}.svg COPYONLY)
endforeach()

# Material Design icons used by the views, under their own names.
set(VELKO_ICONS
    information-outline folder image music-note key bank plus minus plus-circle-outline
    minus-circle-outline delete-forever drag arrow-left account map-marker upload content-save
    palette headphones play pause rewind-10 fast-forward-10 check close alert-circle-outline
    chevron-down chevron-up map translate content-save-alert undo redo
    frequently-asked-questions text-box-outline lightbulb-outline lightbulb-on-outline
    help-circle-outline magnify)
# The excursion editor's fields and steps.
list(APPEND VELKO_ICONS format-title timer-outline human-child run)
# The warnings, the service strip and copying the log.
list(APPEND VELKO_ICONS alert alert-circle content-copy)
# The guide preview's views.
list(APPEND VELKO_ICONS map-marker-outline human-handsup clock-outline school-outline help magnify
     run phone-in-talk volume-high speedometer-slow speedometer-medium speedometer lightning-bolt)
list(REMOVE_DUPLICATES VELKO_ICONS)
foreach(icon IN LISTS VELKO_ICONS)
  configure_file(${VELKO_NPM_DIR}/@mdi/svg/svg/${icon}.svg
                 ${VELKO_ASSET_BUILD_DIR}/icons/${icon}.svg COPYONLY)
endforeach()

# The application logo is the headphones glyph of the icon set.
configure_file(${VELKO_NPM_DIR}/@mdi/svg/svg/headphones.svg ${VELKO_ASSET_BUILD_DIR}/logo.svg
               COPYONLY)

install(DIRECTORY ${VELKO_ASSET_BUILD_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velko/assets)
install(FILES ${CMAKE_SOURCE_DIR}/src/host/velko.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
