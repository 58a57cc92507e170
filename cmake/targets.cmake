set(QUIMBEL_CORE_HEADERS
    <algorithm> <any> <array> <cmath> <functional> <map> <memory> <optional> <set> <span>
    <unordered_map> <unordered_set> <variant> <vector>
    <QColor> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QFont> <QHash> <QImage>
    <QMap> <QPainter> <QPainterPath> <QSet> <QString> <QStringList> <QVariant>)

set(QUIMBEL_WIDGET_HEADERS
    <QAction> <QApplication> <QBoxLayout> <QButtonGroup> <QCheckBox> <QComboBox> <QDialog>
    <QFormLayout> <QGroupBox> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget>
    <QMainWindow> <QMenu> <QPointer> <QPushButton> <QRadioButton> <QTableWidget> <QTimer>
    <QToolButton> <QTreeWidget>)

# Adds sources to a target, one translation unit per folder: Qt's templates are then instantiated
# once per folder and not once per file, which is most of the build time.
function(quimbel_add_sources target base)
    set(sources ${ARGN})
    target_sources(${target} PRIVATE ${sources})
    if(NOT QUIMBEL_UNITY)
        return()
    endif()

    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    set_source_files_properties(${sources} PROPERTIES HEADER_FILE_ONLY ON)
    set(units "")
    foreach(source IN LISTS sources)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${base}" OUTPUT_VARIABLE relative)
        cmake_path(GET relative PARENT_PATH folder)
        string(REPLACE "/" "-" unit "${folder}")
        list(APPEND units ${unit})
        string(APPEND includes_${unit} "#include \"${relative}\"\n")
    endforeach()

    list(REMOVE_DUPLICATES units)
    foreach(unit IN LISTS units)
        set(file "${CMAKE_CURRENT_BINARY_DIR}/units/${unit}.cpp")
        file(CONFIGURE OUTPUT "${file}" CONTENT "${includes_${unit}}")
        set_source_files_properties("${file}" PROPERTIES SKIP_AUTOGEN ON)
        target_sources(${target} PRIVATE "${file}")
    endforeach()
endfunction()

# A library made of everything below a folder of the current one, but for a program's main.cpp
# and the paths that match an EXCLUDE expression. Its SVG files become resources, named by their
# path in that folder.
function(quimbel_library target folder)
    cmake_parse_arguments(ARG "WIDGETS" "" "PUBLIC;PRIVATE;EXCLUDE" ${ARGN})
    set(root "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${root}/*.cpp" "${root}/*.h")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    foreach(excluded IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${excluded}")
    endforeach()
    set(compiled ${sources})
    list(FILTER compiled INCLUDE REGEX "\\.cpp$")
    if(NOT compiled)
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE "${CMAKE_CURRENT_SOURCE_DIR}")
        target_link_libraries(${target} INTERFACE ${ARG_PUBLIC})
        return()
    endif()

    add_library(${target})
    quimbel_add_sources(${target} "${CMAKE_CURRENT_SOURCE_DIR}" ${sources})
    target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${target} PRIVATE ${QUIMBEL_CORE_HEADERS})
    if(ARG_WIDGETS)
        target_precompile_headers(${target} PRIVATE ${QUIMBEL_WIDGET_HEADERS})
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
    endif()

    file(GLOB_RECURSE pictures CONFIGURE_DEPENDS "${root}/*.svg")
    if(pictures)
        qt_add_resources(${target} ${target}_pictures PREFIX "/" BASE "${root}" FILES ${pictures})
    endif()
endfunction()

# A program is its library and a main.cpp of a few lines.
function(quimbel_program name library)
    set(main "${CMAKE_CURRENT_SOURCE_DIR}/${library}/main.cpp")
    file(GLOB main CONFIGURE_DEPENDS "${main}")
    if(NOT main)
        return()
    endif()
    add_executable(${name} "${main}")
    target_link_libraries(${name} PRIVATE ${library})
    install(TARGETS ${name})
endfunction()
