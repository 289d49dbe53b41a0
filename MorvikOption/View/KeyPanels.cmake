# The key function dialogs, the lighting panel and the performance panel.
target_sources(MorvikPanels PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PanelControls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SingleKeyView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TkeyView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TkeyRepeatView.cpp
)
target_sources(MorvikPanels PRIVATE ${CMAKE_CURRENT_LIST_DIR}/LightOptionView.cpp)
target_sources(MorvikPanels PRIVATE ${CMAKE_CURRENT_LIST_DIR}/PerformanceView.cpp)
