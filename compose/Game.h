#pragma once

class GameManager;

// The composition of the game: the one place that knows the managers of every
// layer. It registers with the shell's GameManager the start-up, frame and
// pause steps of the game state, the camera and the scene managers, and gives
// the rules their link to the scene.

// Registers the game's steps with `game`; call it before game.Start().
void ComposeGame(GameManager& game);
