find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network PrintSupport Sql Svg Test Widgets)
find_package(Qt6Keychain REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Workbooks REQUIRED IMPORTED_TARGET libzip xlsxwriter libgsf-1)
pkg_check_modules(Mdb REQUIRED IMPORTED_TARGET libmdb)
pkg_check_modules(Qpdf REQUIRED IMPORTED_TARGET libqpdf)
