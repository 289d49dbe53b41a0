# The macro editor, its step list and the name dialog of a new macro.
target_sources(MorvikPanels PRIVATE
  CreateMacroView.cpp
  MacroStepModel.cpp
  MacroView.cpp
  MacroViewLibrary.cpp
  MacroViewRecord.cpp
  MacroViewSteps.cpp
  RigthMouseTBView.cpp
)
