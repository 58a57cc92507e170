# Menu entries, file types and icons, where a freedesktop desktop looks for them.
install(FILES desktop/quimbel.xml DESTINATION share/mime/packages)
foreach(program zarvel kalvet plenor)
    install(FILES desktop/quimbel-${program}.desktop DESTINATION share/applications)
    install(FILES src/core/widgets/icons/${program}.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME quimbel-${program}.svg)
endforeach()
