# cmake --install: the program, its man page, and below share/cvdgen the Go
# support package and the documentation. cpack -G DEB packs the same files.
include(GNUInstallDirs)

install(TARGETS cvdgen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/cvdgen.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/support/go/ DESTINATION ${CMAKE_INSTALL_DATADIR}/cvdgen/go)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/cvdgen/doc)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DATADIR}/cvdgen/doc
  FILES_MATCHING PATTERN "*.md")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/demo/ DESTINATION ${CMAKE_INSTALL_DATADIR}/cvdgen/examples/demo
  PATTERN "template" EXCLUDE PATTERN "*_generated*" EXCLUDE PATTERN "pgdata" EXCLUDE
  PATTERN "go.mod" EXCLUDE PATTERN "go.sum" EXCLUDE PATTERN "shop-demo" EXCLUDE)

set(CPACK_PACKAGE_NAME cvdgen)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "cvdgen developers <cvdgen@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "generator of database-access source code from definition files and templates")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# dpkg-shlibdeps derives the runtime dependencies from the libraries the
# program links (libstdc++6, libc6, libpq5), with
# the build machine's versions.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_GENERATOR DEB)
include(CPack)
