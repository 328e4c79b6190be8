// The practice page: the game's board in ordinary CSS boxes, dealt and played exactly as game/
// deals and plays it, so that a seed shows the same bricks here, on the Windows practice board and
// in the tests' live board. Everything is built from this one script at load; there is no network,
// no library and no build step, so the page works when opened straight from disk.
"use strict";

(function () {
    var COLUMNS = 23;
    var ROWS = 15;
    var CELLS = COLUMNS * ROWS;
    var BRICKS_PER_COLOUR = 20;
    var BRICKS = 10 * BRICKS_PER_COLOUR;

    // game::BRICK_COLOURS, in the same order, so that colour n here is colour n there.
    var BRICK_COLOURS = [
        [255, 102, 102], [204, 102, 0], [204, 204, 102], [187, 187, 187], [0, 102, 255],
        [255, 136, 255], [0, 204, 0], [255, 153, 0], [102, 204, 204], [204, 102, 204],
    ];
    var WHITE = [255, 255, 255];
    var BLACK = [0, 0, 0];

    // The page's geometry in CSS px, as game/page_drawing.h has it.
    var PITCH = 25;
    var FRAME = 8;
    var PINK_HEIGHT = 12;
    var HEADER_HEIGHT = 44;
    var PAGE_SIDE = 24;
    var PAGE_BOTTOM = 16;
    var ORIGIN_X = PAGE_SIDE + FRAME;
    var ORIGIN_Y = HEADER_HEIGHT + PINK_HEIGHT + FRAME;
    var GRID_WIDTH = COLUMNS * PITCH;
    var GRID_HEIGHT = ROWS * PITCH;
    var PAGE_WIDTH = GRID_WIDTH + 2 * (FRAME + PAGE_SIDE);
    var PAGE_HEIGHT = ORIGIN_Y + GRID_HEIGHT + FRAME + PAGE_BOTTOM;

    // The header's title in the board's own 5 x 7 pixel font, so that it matches the Windows board
    // pixel for pixel at 100 %.
    var GLYPHS = {
        A: [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
        B: ["#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "],
        C: [" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"],
        D: ["#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "],
        E: ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
        I: ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"],
        L: ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
        N: ["#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"],
        O: [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
        P: ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
        R: ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
        T: ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
        V: ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
    };
    var TITLE = "TILVORN PRACTICE BOARD";

    // std::mt19937, whose output the C++ standard fixes. Every step is reduced to 32 unsigned bits,
    // as the C++ type does; Math.imul keeps the seeding product exact where a plain multiply would
    // lose the low bits to floating point.
    function Mt19937(seed) {
        this.state = new Uint32Array(624);
        this.state[0] = seed >>> 0;
        for (var i = 1; i < 624; ++i) {
            var previous = this.state[i - 1] ^ (this.state[i - 1] >>> 30);
            this.state[i] = (Math.imul(1812433253, previous) + i) >>> 0;
        }
        this.index = 624;
    }

    Mt19937.prototype.twist = function () {
        var state = this.state;
        for (var i = 0; i < 624; ++i) {
            var y = (state[i] & 0x80000000) | (state[(i + 1) % 624] & 0x7fffffff);
            var next = state[(i + 397) % 624] ^ (y >>> 1);
            if (y & 1) next ^= 0x9908b0df;
            state[i] = next >>> 0;
        }
        this.index = 0;
    };

    Mt19937.prototype.next = function () {
        if (this.index >= 624) this.twist();
        var y = this.state[this.index++];
        y ^= y >>> 11;
        y ^= (y << 7) & 0x9d2c5680;
        y ^= (y << 15) & 0xefc60000;
        y ^= y >>> 18;
        return y >>> 0;
    };

    // game::Board::Deal: twenty bricks of each colour, then Fisher-Yates with the plain modulo.
    function deal(seed) {
        var colours = [];
        for (var cell = 0; cell < CELLS; ++cell) {
            colours.push(cell < BRICKS ? 1 + Math.floor(cell / BRICKS_PER_COLOUR) : 0);
        }
        var random = new Mt19937(seed);
        for (var last = CELLS - 1; last > 0; --last) {
            var pick = random.next() % (last + 1);
            var kept = colours[last];
            colours[last] = colours[pick];
            colours[pick] = kept;
        }
        return colours;
    }

    function contains(column, row) {
        return column >= 1 && column <= COLUMNS && row >= 1 && row <= ROWS;
    }

    function colourAt(colours, column, row) {
        return contains(column, row) ? colours[(row - 1) * COLUMNS + (column - 1)] : 0;
    }

    // game::Board::RemovalFor: the first brick up, down, right and left, and of those every brick
    // whose colour occurs at least twice.
    function removalFor(colours, column, row) {
        if (!contains(column, row) || colourAt(colours, column, row) !== 0) return [];
        var nearest = [];
        [[0, -1], [0, 1], [1, 0], [-1, 0]].forEach(function (step) {
            var c = column;
            var r = row;
            do {
                c += step[0];
                r += step[1];
            } while (contains(c, r) && colourAt(colours, c, r) === 0);
            if (contains(c, r)) nearest.push([c, r]);
        });
        return nearest.filter(function (brick) {
            var alike = nearest.filter(function (other) {
                return colourAt(colours, other[0], other[1]) === colourAt(colours, brick[0], brick[1]);
            });
            return alike.length >= 2;
        });
    }

    // page_drawing.cpp's Blend, with its integer arithmetic: C++ division truncates toward zero.
    function blend(colour, toward, percent) {
        return colour.map(function (from, channel) {
            return from + Math.trunc(((toward[channel] - from) * percent) / 100);
        });
    }

    function css(colour) {
        return "rgb(" + colour.join(", ") + ")";
    }

    function box(parent, className, left, top, width, height) {
        var element = document.createElement("div");
        element.className = className;
        element.style.left = left + "px";
        element.style.top = top + "px";
        if (width !== undefined) {
            element.style.width = width + "px";
            element.style.height = height + "px";
        }
        parent.appendChild(element);
        return element;
    }

    // A raised brick as page_drawing.cpp draws it: the darker box whole, the lighter box over all
    // but its bottom and right edges, and the exact colour over the middle. Plain nested boxes keep
    // the corners square, where CSS borders would mitre them.
    function brick(parent, left, top, size, colour) {
        var edge = Math.floor(size / 8) + 1;
        var element = box(parent, "brick", left, top, size, size);
        element.style.backgroundColor = css(blend(colour, BLACK, 30));
        box(element, "bevel", 0, 0, size - edge, size - edge).style.backgroundColor = css(blend(colour, WHITE, 50));
        box(element, "face", edge, edge, size - 2 * edge, size - 2 * edge).style.backgroundColor = css(colour);
        return element;
    }

    function buildHeader(page) {
        var header = box(page, "header", 0, 0, PAGE_WIDTH, HEADER_HEIGHT);
        var logo = [0, 9, 9, 3];
        for (var i = 0; i < 4; ++i) {
            brick(header, 10 + (i % 2) * 14, 8 + Math.floor(i / 2) * 14, 13, BRICK_COLOURS[logo[i]]);
        }
        var x = 48;
        for (var letter = 0; letter < TITLE.length; ++letter, x += 12) {
            var glyph = GLYPHS[TITLE[letter]];
            if (!glyph) continue;
            glyph.forEach(function (line, row) {
                // One box per run of set pixels keeps the title to a few hundred boxes.
                line.replace(/#+/g, function (run, column) {
                    box(header, "title", x + column * 2, 15 + row * 2, run.length * 2, 2);
                    return run;
                });
            });
        }
    }

    // The red dot in the notch: the pixels within sqrt(10) of the marked point, as three boxes.
    function buildDot(notch) {
        var centre = FRAME / 2;
        box(notch, "dot", centre - 3, centre - 1, 7, 3);
        box(notch, "dot", centre - 2, centre - 2, 5, 5);
        box(notch, "dot", centre - 1, centre - 3, 3, 7);
    }

    function numberParameter(parameters, name, fallback, highest) {
        var text = parameters.get(name);
        if (text === null || !/^[0-9]+$/.test(text) || Number(text) > highest) return fallback;
        return Number(text);
    }

    // move=K,DY: after the K-th click (1 to 100000) a banner DY CSS px high (1 to 2000) loads above
    // the board; null without one.
    function moveParameter(parameters) {
        var match = /^([0-9]+),([0-9]+)$/.exec(parameters.get("move") || "");
        if (match === null) return null;
        var after = Number(match[1]);
        var by = Number(match[2]);
        if (after < 1 || after > 100000 || by < 1 || by > 2000) return null;
        return { after: after, by: by };
    }

    var parameters = new URLSearchParams(window.location.search);
    var seed = numberParameter(parameters, "seed", 1, 4294967295);
    var lag = numberParameter(parameters, "lag", 0, 600000);
    var move = moveParameter(parameters);
    // freeze=K: after the K-th click (1 to 100000) the game takes no click any more, as one whose time
    // ran out or a page that hangs; 0 without it.
    var freeze = numberParameter(parameters, "freeze", 0, 100000);
    var pushedDown = 0;  // CSS px that a banner above has pushed the page down

    var colours = deal(seed);
    var removed = 0;
    var clicks = 0;
    var misses = 0;

    var page = document.getElementById("page");
    page.style.width = PAGE_WIDTH + "px";
    page.style.height = PAGE_HEIGHT + "px";
    buildHeader(page);
    box(page, "pink", ORIGIN_X - FRAME, ORIGIN_Y - FRAME - PINK_HEIGHT, GRID_WIDTH + 2 * FRAME, PINK_HEIGHT);
    box(page, "frame", ORIGIN_X - FRAME, ORIGIN_Y - FRAME, GRID_WIDTH + 2 * FRAME, GRID_HEIGHT + 2 * FRAME);
    buildDot(box(page, "pink", ORIGIN_X - FRAME, ORIGIN_Y - FRAME, FRAME, FRAME));
    var grid = box(page, "grid", ORIGIN_X, ORIGIN_Y, GRID_WIDTH, GRID_HEIGHT);

    var bricks = [];
    for (var row = 1; row <= ROWS; ++row) {
        for (var column = 1; column <= COLUMNS; ++column) {
            var left = (column - 1) * PITCH;
            var top = (row - 1) * PITCH;
            var cell = box(grid, (column + row) % 2 === 0 ? "cell light" : "cell dark", left, top, PITCH, PITCH);
            var colour = colourAt(colours, column, row);
            bricks.push(colour === 0 ? null : brick(cell, 1, 1, PITCH - 2, BRICK_COLOURS[colour - 1]));
        }
    }

    // Below the page, outside the part that the game's board has: the counter, two lines of 20 px,
    // and under it where the pointer may rest at Ctrl+Z.
    var counter = document.getElementById("counter");
    var pointerHint = document.getElementById("pointer-hint");
    function placeBelowThePage() {
        counter.style.top = PAGE_HEIGHT + 8 + pushedDown + "px";
        pointerHint.style.top = PAGE_HEIGHT + 56 + pushedDown + "px";
    }
    counter.style.left = ORIGIN_X + "px";
    pointerHint.style.left = ORIGIN_X + "px";
    placeBelowThePage();
    function showCounter(shownRemoved, shownClicks, shownMisses) {
        counter.querySelector(".zh").textContent =
            "已消除 " + shownRemoved + " 块 · 点击 " + shownClicks + " 次 · 未中 " + shownMisses + " 次";
        counter.querySelector(".en").textContent =
            "Removed " + shownRemoved + " · Clicks " + shownClicks + " · Misses " + shownMisses;
    }
    showCounter(0, 0, 0);

    function bricksLeft() {
        return colours.filter(function (colour) {
            return colour !== 0;
        }).length;
    }

    var startedAt = 0;

    // The game takes a click the moment the button goes down, like the Windows board; the picture
    // follows `lag` ms later, as it does in a browser that is slow to repaint.
    function play(event) {
        var x = event.clientX - ORIGIN_X;
        var y = event.clientY - ORIGIN_Y - pushedDown;
        var onGrid = x >= 0 && y >= 0 && x < GRID_WIDTH && y < GRID_HEIGHT;
        var column = onGrid ? 1 + Math.floor(x / PITCH) : 0;
        var row = onGrid ? 1 + Math.floor(y / PITCH) : 0;
        // A frozen game changes nothing, not even its counter; the log says that the click came.
        if (freeze > 0 && clicks >= freeze) {
            console.log("frozen " + Math.floor(performance.now() - startedAt) + " " + column + " " + row);
            return;
        }
        var emptied = removalFor(colours, column, row);
        emptied.forEach(function (cell) {
            colours[(cell[1] - 1) * COLUMNS + (cell[0] - 1)] = 0;
        });
        ++clicks;
        if (emptied.length === 0) ++misses;
        removed += emptied.length;

        var gone = emptied.map(function (cell) {
            return bricks[(cell[1] - 1) * COLUMNS + (cell[0] - 1)];
        });
        var shown = [removed, clicks, misses];
        var repaint = function () {
            gone.forEach(function (element) {
                element.remove();
            });
            showCounter(shown[0], shown[1], shown[2]);
        };
        if (lag > 0) window.setTimeout(repaint, lag);
        else repaint();

        console.log("click " + Math.floor(performance.now() - startedAt) + " " + column + " " + row +
                    " removed " + emptied.length);
        console.log("summary left " + bricksLeft() + " removed " + removed + " misses " + misses);
        if (move !== null && clicks === move.after) pushDown(move.by);
    }

    // Where the page and its board are in the viewport, in CSS px: the page's top-left corner, the
    // board origin and the red dot, as the board line and the moved line give them.
    function place() {
        var pageBox = page.getBoundingClientRect();
        var gridBox = grid.getBoundingClientRect();
        return pageBox.left + " " + pageBox.top + " origin " + gridBox.left + " " + gridBox.top + " marked " +
               (gridBox.left - FRAME / 2) + " " + (gridBox.top - FRAME / 2);
    }

    // An advertisement that loads above the game while it is played: a banner `by` CSS px high that
    // pushes the page, and with it the board and the counter, that far down. Clicks play at the
    // board's new place from then on.
    function pushDown(by) {
        var banner = document.createElement("div");
        banner.id = "banner";
        banner.style.height = by + "px";
        banner.style.lineHeight = by + "px";
        banner.textContent = "广告 · Advertisement";
        document.body.insertBefore(banner, page);
        pushedDown = by;
        page.style.top = pushedDown + "px";
        placeBelowThePage();
        console.log("moved " + place());
    }

    document.addEventListener("mousedown", function (event) {
        // A press never starts a selection or a drag, and only the left button plays.
        event.preventDefault();
        if (event.button === 0) play(event);
    });
    ["contextmenu", "dragstart", "selectstart"].forEach(function (name) {
        document.addEventListener(name, function (event) {
            event.preventDefault();
        });
    });

    // Zoom changes the ratio without a reload; the tests read it here to know the step reached.
    var ratio = 0;
    function logRatio() {
        if (window.devicePixelRatio === ratio) return;
        ratio = window.devicePixelRatio;
        console.log("scale " + ratio);
    }
    window.addEventListener("resize", logRatio);

    // The board line comes last and only after the first frame, so that a reader who sees it can
    // find the board on the screen and already has the deal.
    window.requestAnimationFrame(function () {
        window.setTimeout(function () {
            for (var r = 1; r <= ROWS; ++r) {
                console.log("deal " + r + " " + colours.slice((r - 1) * COLUMNS, r * COLUMNS).join(" "));
            }
            logRatio();
            startedAt = performance.now();
            console.log("board " + place() + " seed " + seed);
        }, 0);
    });
})();
