/* Starts a program on the current X display and reports how long it took to
 * put up its window and finish drawing it, and its peak resident memory then.
 *
 *   wait-settled [-q QUIET_MS] [-t TIMEOUT_MS] [-s SMAPS_FILE] -- PROGRAM [ARG...]
 *
 * The clock starts just before fork. The program's top-level windows are
 * seen through SubstructureNotify on the root window; each gets an X Damage
 * object as soon as it is created, so the first paint after the map cannot be
 * missed. The window has settled at its last redraw before QUIET_MS (300) of
 * no damage. Prints one line:
 *   map_us=N settled_us=N damage_events=N vmhwm_kb=N pss_kb=N private_kb=N
 * and then ends the program. Peak RSS comes from /proc/PID/status, PSS and
 * private memory (clean and dirty pages no other process maps) from
 * /proc/PID/smaps_rollup once the window has settled; -s FILE also copies
 * /proc/PID/smaps then, to see which mappings hold the pages. A Xvfb with no
 * window manager is assumed: every top-level window that appears belongs to
 * the program. */

#define _POSIX_C_SOURCE 200809L

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { MAX_WINDOWS = 256 };

struct tracked {
  Window window;
  Damage damage;
};

static struct tracked tracked[MAX_WINDOWS];
static int tracked_count;

static long long now_us(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (long long)ts.tv_sec * 1000000LL + ts.tv_nsec / 1000;
}

/* Windows may be destroyed between their CreateNotify and our requests on
 * them; such errors are expected and harmless. */
static int ignore_x_error(Display* display, XErrorEvent* event) {
  (void)display;
  (void)event;
  return 0;
}

static void track(Display* display, Window window) {
  if (tracked_count == MAX_WINDOWS) {
    return;
  }
  tracked[tracked_count].window = window;
  tracked[tracked_count].damage = XDamageCreate(display, window, XDamageReportNonEmpty);
  ++tracked_count;
}

/* The value in kB of the line "KEY: N kB" of a /proc file, or -1. */
static long read_proc_kb(pid_t pid, const char* file, const char* key) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%ld/%s", (long)pid, file);
  FILE* in = fopen(path, "r");
  if (in == NULL) {
    return -1;
  }
  size_t key_length = strlen(key);
  char line[256];
  long kb = -1;
  while (fgets(line, sizeof line, in) != NULL) {
    if (strncmp(line, key, key_length) == 0 && line[key_length] == ':') {
      kb = strtol(line + key_length + 1, NULL, 10);
      break;
    }
  }
  fclose(in);
  return kb;
}

static long read_private_kb(pid_t pid) {
  long clean = read_proc_kb(pid, "smaps_rollup", "Private_Clean");
  long dirty = read_proc_kb(pid, "smaps_rollup", "Private_Dirty");
  return clean < 0 || dirty < 0 ? -1 : clean + dirty;
}

static int copy_smaps(pid_t pid, const char* to) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%ld/smaps", (long)pid);
  FILE* in = fopen(path, "r");
  FILE* out = in == NULL ? NULL : fopen(to, "w");
  int ok = out != NULL;
  char buffer[4096];
  size_t n;
  while (ok && (n = fread(buffer, 1, sizeof buffer, in)) > 0) {
    ok = fwrite(buffer, 1, n, out) == n;
  }
  if (out != NULL && fclose(out) != 0) {
    ok = 0;
  }
  if (in != NULL) {
    fclose(in);
  }
  return ok;
}

static void end_child(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) { /* up to 2 s for a clean exit */
    if (waitpid(pid, NULL, WNOHANG) == pid) {
      return;
    }
    struct timespec pause = {0, 10 * 1000 * 1000};
    nanosleep(&pause, NULL);
  }
  kill(pid, SIGKILL);
  waitpid(pid, NULL, 0);
}

static int parse_ms(const char* text, long* out) {
  char* end = NULL;
  errno = 0;
  long value = strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || value <= 0) {
    return 0;
  }
  *out = value;
  return 1;
}

static void usage(void) {
  fprintf(stderr, "usage: wait-settled [-q QUIET_MS] [-t TIMEOUT_MS] [-s SMAPS_FILE] -- PROGRAM [ARG...]\n");
  exit(2);
}

int main(int argc, char** argv) {
  long quiet_ms = 300;
  long timeout_ms = 30000;
  const char* smaps_file = NULL;
  int opt;
  while ((opt = getopt(argc, argv, "q:t:s:")) != -1) {
    switch (opt) {
      case 'q':
        if (!parse_ms(optarg, &quiet_ms)) usage();
        break;
      case 't':
        if (!parse_ms(optarg, &timeout_ms)) usage();
        break;
      case 's': smaps_file = optarg; break;
      default: usage();
    }
  }
  if (optind >= argc) {
    usage();
  }

  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "wait-settled: cannot open the X display\n");
    return 1;
  }
  int damage_event_base = 0;
  int damage_error_base = 0;
  if (!XDamageQueryExtension(display, &damage_event_base, &damage_error_base)) {
    fprintf(stderr, "wait-settled: the X server has no DAMAGE extension\n");
    return 1;
  }
  int damage_major = 1;
  int damage_minor = 1;
  XDamageQueryVersion(display, &damage_major, &damage_minor);
  XSetErrorHandler(ignore_x_error);

  Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  long long start = now_us();
  pid_t child = fork();
  if (child < 0) {
    fprintf(stderr, "wait-settled: fork failed: %s\n", strerror(errno));
    return 1;
  }
  if (child == 0) {
    close(ConnectionNumber(display));
    int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd >= 0) {
      dup2(null_fd, STDOUT_FILENO);
      close(null_fd);
    }
    execvp(argv[optind], argv + optind);
    fprintf(stderr, "wait-settled: cannot run %s: %s\n", argv[optind], strerror(errno));
    _exit(127);
  }

  long long map_at = -1;
  long long last_activity = -1;
  long damage_events = 0;
  long long deadline = start + timeout_ms * 1000LL;
  int fd = ConnectionNumber(display);

  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      long long at = now_us();
      if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
        track(display, event.xcreatewindow.window);
      } else if (event.type == MapNotify && event.xmap.event == root) {
        if (map_at < 0 && !event.xmap.override_redirect) {
          map_at = at;
        }
        if (map_at >= 0) {
          last_activity = at;
        }
      } else if (event.type == damage_event_base + XDamageNotify) {
        XDamageNotifyEvent* notify = (XDamageNotifyEvent*)&event;
        XDamageSubtract(display, notify->damage, None, None);
        if (map_at >= 0) {
          ++damage_events;
          last_activity = at;
        }
      }
    }

    long long now = now_us();
    if (map_at >= 0 && now - last_activity >= quiet_ms * 1000LL) {
      break;
    }
    if (now >= deadline) {
      fprintf(stderr, "wait-settled: %s did not %s within %ld ms\n", argv[optind],
              map_at < 0 ? "map a window" : "stop redrawing", timeout_ms);
      end_child(child);
      return 1;
    }
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      fprintf(stderr, "wait-settled: %s exited before its window settled\n", argv[optind]);
      return 1;
    }

    long long wake = map_at >= 0 ? last_activity + quiet_ms * 1000LL : deadline;
    if (wake > deadline) {
      wake = deadline;
    }
    /* Wake at least every 50 ms to notice a program that died. */
    long long wait_us = wake - now;
    if (wait_us > 50000) {
      wait_us = 50000;
    }
    struct pollfd pfd = {fd, POLLIN, 0};
    poll(&pfd, 1, (int)((wait_us + 999) / 1000));
  }

  long vmhwm_kb = read_proc_kb(child, "status", "VmHWM");
  long pss_kb = read_proc_kb(child, "smaps_rollup", "Pss");
  long private_kb = read_private_kb(child);
  if (smaps_file != NULL && !copy_smaps(child, smaps_file)) {
    fprintf(stderr, "wait-settled: cannot copy the memory map to %s: %s\n", smaps_file, strerror(errno));
  }
  printf("map_us=%lld settled_us=%lld damage_events=%ld vmhwm_kb=%ld pss_kb=%ld private_kb=%ld\n", map_at - start,
         last_activity - start, damage_events, vmhwm_kb, pss_kb, private_kb);
  fflush(stdout);

  end_child(child);
  XCloseDisplay(display);
  return 0;
}
