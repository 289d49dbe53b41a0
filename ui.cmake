# User interface: the widget library's users. Artwork first (the panels read
# its geometry files and pictures), then the panel base and shared dialogs.
add_subdirectory(artwork)
add_subdirectory(MorvikOption/View)
# The configuration application, on the panels.
include(MorvikOption/Application.cmake)
