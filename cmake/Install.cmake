include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Zintra)

install(TARGETS Zintra EXPORT ZintraTargets INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/Zintra ${PROJECT_BINARY_DIR}/include/Zintra
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT ZintraTargets NAMESPACE Zintra:: DESTINATION ${package_dir})

write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZintraConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/ZintraConfig.cmake
              ${PROJECT_BINARY_DIR}/ZintraConfigVersion.cmake
        DESTINATION ${package_dir})
