// Opens a window with a GL ES 2 context, clears it and shows it once: the least that any app on this desktop does.
// `open` returns once that frame is finished, as the app's first frame is timed; `close` tears down afterwards.
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <jni.h>

namespace {
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
}  // namespace

extern "C" JNIEXPORT jboolean JNICALL Java_org_hollowpike_bench_BareWindow_open(JNIEnv*, jclass) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return JNI_FALSE;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 720, 1280, SDL_WINDOW_OPENGL);
    if (!window) return JNI_FALSE;
    context = SDL_GL_CreateContext(window);
    if (!context) return JNI_FALSE;
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    return JNI_TRUE;
}

extern "C" JNIEXPORT void JNICALL Java_org_hollowpike_bench_BareWindow_close(JNIEnv*, jclass) {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
