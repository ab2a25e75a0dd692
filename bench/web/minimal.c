/* The least a browser page built with the game's libraries must do before it shows
 * anything: open SDL's window and renderer (WebGL), the audio device, a font from the
 * packaged files, draw one line of text and present it. The browser benchmark times the
 * game's start-up beside this page's; both say "first frame" through window.wordwheel. */
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <emscripten.h>
#include <stdio.h>

static SDL_Renderer* renderer;
static SDL_Texture* line;
static SDL_Rect where = {20, 20, 0, 0};

static void Frame(void) {
    SDL_SetRenderDrawColor(renderer, 20, 38, 64, 255);
    SDL_RenderClear(renderer);
    if (line) SDL_RenderCopy(renderer, line, NULL, &where);
    SDL_RenderPresent(renderer);
    EM_ASM({
        if (window.wordwheel && window.wordwheel.onReady) window.wordwheel.onReady();
    });
    emscripten_cancel_main_loop();
}

int main(void) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) {
        fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
        fprintf(stderr, "audio: %s\n", Mix_GetError());
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          540, 960, SDL_WINDOW_ALLOW_HIGHDPI);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : NULL;
    if (!renderer) {
        fprintf(stderr, "renderer: %s\n", SDL_GetError());
        return 1;
    }
    TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont("/fonts/OpenSans-Semibold.ttf", 48) : NULL;
    SDL_Surface* text =
        font ? TTF_RenderUTF8_Blended(font, "Level 1", (SDL_Color){255, 255, 255, 255}) : NULL;
    if (text) {
        line = SDL_CreateTextureFromSurface(renderer, text);
        where.w = text->w;
        where.h = text->h;
        SDL_FreeSurface(text);
    }
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}
