#pragma once
// The scene's screen effects, applied as its picture goes into the window: a glow where the
// scene is brightest (a bright pass at a quarter of the scene's size, blurred across and
// down, added back), and a colour grade (deep cool shadows, warm light, a little more
// contrast). Needs a current GL context.
namespace sdlbackend {

class ScenePost {
public:
    ScenePost();
    ~ScenePost();
    ScenePost(const ScenePost&) = delete;
    ScenePost& operator=(const ScenePost&) = delete;

    // Draws the scene texture (`width` x `height` texels) into the viewport (x, y, w, h) of
    // the bound draw framebuffer, stretched with filtering when the sizes differ.
    void Compose(unsigned sceneTexture, int width, int height, bool glow, bool grade, int x, int y, int w,
                 int h);

private:
    void SizeGlow(int width, int height);
    void SizeOutput(int width, int height);

    unsigned brightProgram_ = 0, blurProgram_ = 0, composeProgram_ = 0;
    unsigned vao_ = 0;
    unsigned glowFbo_[2] = {0, 0}, glowTex_[2] = {0, 0};
    int glowWidth_ = 0, glowHeight_ = 0;
    unsigned outFbo_ = 0, outTex_ = 0;  // the composed picture when it is stretched into the window
    int outWidth_ = 0, outHeight_ = 0;
};

}  // namespace sdlbackend
