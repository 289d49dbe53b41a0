# The main window's panel.
target_sources(MorvikPanels PRIVATE
  MainView.cpp
  MainViewButtons.cpp
  MainViewDevice.cpp
  MainViewFollow.cpp
  MainViewWindows.cpp
)
