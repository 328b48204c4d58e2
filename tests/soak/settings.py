# gdb script for the soak run: prints the engine settings and the range of every particle's pull.
import gdb

for name in ("viewDepth", "timeScale", "biasX", "biasY", "paletteIndex", "cycleColors"):
    print("%s = %s" % (name, gdb.parse_and_eval(name)))
pool = gdb.parse_and_eval("ParticlePool")
pulls = {"pullX": [], "pullY": []}
for i in range(1000):
    for field in pulls:
        pulls[field].append(float(pool[i][field]))
for field, values in pulls.items():
    print("%s in %.6f .. %.6f" % (field, min(values), max(values)))
