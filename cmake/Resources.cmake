# The build folder gets the layout of an installed game's resource folder, so that the binaries run in place.
set(QUIETCRAFT_RESOURCES ${PROJECT_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${QUIETCRAFT_RESOURCES}/fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${QUIETCRAFT_RESOURCES}/content SYMBOLIC)

find_file(QUIETCRAFT_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
configure_file(${QUIETCRAFT_FONT} ${QUIETCRAFT_RESOURCES}/fonts/Quicksand-Bold.ttf COPYONLY)
