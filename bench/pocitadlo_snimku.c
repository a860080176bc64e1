/* Counts the frames a program presents, from outside it: loaded before SDL
 * (LD_PRELOAD), it takes SDL_RenderPresent's place, adds one to a counter
 * and passes the call on. The counter is the first eight bytes of the file
 * that POCITADLO_SNIMKU names, shared with whoever reads it, so that a
 * build that knows nothing of it is measured as one that does.
 * bench/porovnej_okno.sh builds and reads it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

typedef void (*Present)(void*);

static volatile uint64_t* pocet;
static uint64_t nahradni;

__attribute__((constructor)) static void Otevri(void) {
  pocet = &nahradni;
  const char* soubor = getenv("POCITADLO_SNIMKU");
  if (!soubor || !*soubor) return;
  const int fd = open(soubor, O_RDWR | O_CREAT, 0644);
  if (fd < 0) return;
  if (ftruncate(fd, sizeof(uint64_t)) == 0) {
    void* p = mmap(NULL, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (p != MAP_FAILED) pocet = (volatile uint64_t*)p;
  }
  close(fd);
}

void SDL_RenderPresent(void* renderer) {
  static Present skutecny;
  if (!skutecny) skutecny = (Present)dlsym(RTLD_NEXT, "SDL_RenderPresent");
  *pocet += 1;
  if (skutecny) skutecny(renderer);
}
