// An SDL loop that draws nothing: a window of the given size with the
// renderer the game would pick, cleared and shown 30 times a second. The
// floor that bench/idle_cpu.sh measures the idle game against.
//
//   idle_empty_loop WIDTH HEIGHT

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: idle_empty_loop WIDTH HEIGHT\n");
        return 2;
    }
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "idle_empty_loop: the size must be positive\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "idle_empty_loop: %s\n", SDL_GetError());
        return 1;
    }
    // The same choice as the game's window: software drawing without a GPU.
    std::error_code error;
    if (!SDL_getenv("SDL_RENDER_DRIVER") && !std::filesystem::exists("/dev/dri", error)) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_Window* window = SDL_CreateWindow("empty loop", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "idle_empty_loop: %s\n", SDL_GetError());
        return 1;
    }
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    for (bool running = true; running;) {
        const Uint64 start = SDL_GetPerformanceCounter();
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) running = false;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        const int remainingMs = static_cast<int>((1.0 / 30.0 - elapsed) * 1000.0);
        if (remainingMs > 0) SDL_Delay(static_cast<Uint32>(remainingMs));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
