# Programs find the shipped data at ../share/quimbel, in the build tree as in an installed one.
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/share")
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/data" "${PROJECT_BINARY_DIR}/share/quimbel" SYMBOLIC)
install(DIRECTORY data/ DESTINATION share/quimbel)

# The same goes for the DWG converter, below ../libexec/quimbel.
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/libexec/quimbel")
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/tools/dwg_converter"
    "${PROJECT_BINARY_DIR}/libexec/quimbel/dwg_converter" SYMBOLIC)
install(DIRECTORY tools/dwg_converter DESTINATION libexec/quimbel)
