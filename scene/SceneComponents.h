#pragma once

// Registers the scene's game components (ModelManager, CamManager, LookAtCtrl, Rota,
// AuraController, FX_Hedge, FX_Evacuate) with the scene loader. Safe to call more than once.
void RegisterSceneComponents();
