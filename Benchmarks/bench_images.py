"""Image Manipulation and JPEG Lossless Transform, on a photograph's worth of pixels."""


def run(bench):
    bench.shell("gm convert -size 750x500 plasma:fractal -resize 6000x4000! +noise Uniform -quality 90 photo.jpg")
    files = {"InputFilename": "photo.jpg", "OutputLocation": "ToNewFilename", "OutputFilename": "ours.jpg"}
    resize = {"type": "action.image.manipulate", "ResizeImage": "PixelResize", "ResizePixelWidth": 1500,
              "ResizeAlgorithm": "rfLanczos3"}
    bench.compare("resize a 6000 x 4000 JPEG to 1500 x 1000", bench.project("resize", [{**resize, **files}]),
                  "gm convert photo.jpg -filter Lanczos -resize 1500x1000 peer.jpg", 1.2, peer_name="`gm convert`")

    rotate = {"type": "action.jpeg.lossless.tranform", "Transform": "jptRotate90", **files}
    bench.compare("rotate it without loss", bench.project("rotate", [rotate]),
                  "jpegtran -copy all -rotate 90 -outfile peer.jpg photo.jpg", 1.4, peer_name="`jpegtran`")

    def resizing(count):
        bench.shell(f"mkdir in{count} && for n in $(seq {count}); do ln photo.jpg in{count}/$n.jpg; done")
        step = {**resize, "InputImage": "UseFileSet", "InputFileset": "Photos", "OutputDir": "out",
                "FailIfFileExistsInDir": False}
        return bench.project(f"set{count}", [step], fileSets={"Photos": {"base": f"in{count}"}})

    bench.linear("resize a file set of 8 of them", resizing, 8, memory=350, runs=1)
